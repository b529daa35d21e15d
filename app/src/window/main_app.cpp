// MainApp: start-up in its order, and its failure reported.
#include "window/main_app.h"

#include <cstdio>
#include <cstdlib>

#include "domain/domain_option.h"
#include "domain/face_map.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/main_frame_idevice_backup.h"

namespace app {
namespace {

void ReportStartFailure() {
  const wxString why = ImageUtil::LoadSkinBitmap(MainFrameIDeviceBackup::kBackground, wxBITMAP_TYPE_PNG) == nullptr
                           ? wxString("the theme ") + ImageUtil::ThemeArchive() + " has no " +
                                 MainFrameIDeviceBackup::kBackground
                           : wxString("the main window could not be made");
  std::fprintf(stderr, "backupbrowser: cannot start: %s\n", why.utf8_str().data());
}

// Sets `name` unless the user has given it a value.
void SetUnlessChosen(const char* name, const char* value) {
  const char* chosen = std::getenv(name);
  if (chosen == nullptr || *chosen == '\0') setenv(name, value, 1);
}

}  // namespace

void MainApp::PrepareEnvironment() {
  setenv("GDK_BACKEND", "x11", 1);
  SetUnlessChosen("GTK_THEME", "Adwaita");
  // Overlay scroll bars show only under the pointer: a long list would look
  // complete.
  SetUnlessChosen("GTK_OVERLAY_SCROLLING", "0");
}

bool MainApp::Start(wxApp& app) {
  AppUtil::Init();
  ImageUtil::RegisterHandlers();
  theDomainOption = new DomainOption(GetOptionFilePath());
  theDomainOption->Load();
  ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml");
  auto* frame = new MainFrameIDeviceBackup();
  if (!frame->CreateFrame(ID_MAIN_FRAME, GetProductName())) {
    ReportStartFailure();
    // No native window exists: wx would never destroy it.
    delete frame;
    Finish();
    return false;
  }
  app.SetTopWindow(frame);
  frame->Show(true);
  return true;
}

void MainApp::Finish() {
  delete theDomainOption;
  theDomainOption = nullptr;
}

bool MainApp::OnInit() { return Start(*this); }

int MainApp::OnExit() {
  Finish();
  return 0;
}

}  // namespace app
