// MainFrameIDeviceBackup: the service, the layout and the backups.
#include "window/main_frame_idevice_backup.h"

#include <wx/custombgwin.h>
#include <wx/panel.h>

#include "domain/face_lookup.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/rounded_shape.h"
#include "window/rw_toolbar.h"
#include "window/skin_button.h"
#include "window/title_window.h"

namespace app {
namespace {

// The piece of `source` under a rectangle of the layout; nullptr where the
// rectangle is empty (a missing key) or the picture missing.
std::unique_ptr<wxBitmap> PieceOf(const wxBitmap& source, const FaceRect& rect) {
  return ImageUtil::CreateSubBitmap(source, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MainFrameIDeviceBackup, MainFrame);

MainFrameIDeviceBackup::MainFrameIDeviceBackup() {
  if (DomainIB::Service() != nullptr) return;
  DomainIB::CreateService();
  binds_service_ = true;
}

MainFrameIDeviceBackup::~MainFrameIDeviceBackup() {
  // A close has asked this already and waited for every final event; a frame
  // destroyed any other way must not be left with threads that post to it.
  Tasks().RequestStop();
  Tasks().Join();
  DestroyChildren();
  DomainIB::ReleaseBackups(backups_);
  if (binds_service_) DomainIB::FreeService();
}

bool MainFrameIDeviceBackup::CreateFrame(int id, const wxString&) {
  const wxBitmap background = ImageUtil::GetSkinBitmap(kBackground, wxBITMAP_TYPE_PNG);
  if (!background.IsOk()) return false;
  const wxSize size = background.GetSize();
  if (!MainFrame::Create(id, GetProductName(), size)) return false;
  auto* panel = new wxCustomBackgroundWindow<wxPanel>();
  panel->Create(this, wxID_ANY, wxPoint(0, 0), size, wxBORDER_NONE, wxPanelNameStr);
  panel->SetBackgroundBitmap(background);
  CreateChildren(panel, background);
  static_cast<NolSubject*>(list_window_)->Attach(kind_window_);
  static_cast<NolSubject*>(kind_window_)->Attach(list_window_);
  CentreOnScreen(wxBOTH);
  ApplyRoundedShape(size.x, size.y);
  Fit();
  return true;
}

void MainFrameIDeviceBackup::CreateChildren(wxWindow* panel, const wxBitmap& background) {
  const FaceRect titleRect = FaceLookup::Rect("/face/titlewindow");
  title_window_ = new TitleWindow();
  // The title bar tiles its piece into a picture of its own and keeps none.
  const std::unique_ptr<wxBitmap> titlePiece = PieceOf(background, titleRect);
  title_window_->Create(titlePiece != nullptr ? *titlePiece : wxNullBitmap, panel, ID_TITLE_WINDOW,
                        titleRect.GetPosition());

  const FaceRect toolRect = FaceLookup::Rect("/face/toolwindow");
  tool_window_ = new RwToolbar();
  tool_window_->Create(PieceOf(background, toolRect), panel, ID_TOOL_WINDOW, toolRect.GetPosition());

  const FaceRect listRect = FaceLookup::Rect("/face/listwindow");
  list_window_ = new RwRecoveryListWindow();
  list_window_->Create(PieceOf(background, listRect), panel, ID_LIST_WINDOW, listRect.GetPosition(),
                       AtLeastOnePixel(listRect.GetSize()), wxBORDER_SUNKEN, wxDefaultValidator);

  const FaceRect kindRect = FaceLookup::Rect("/face/kindwindow");
  const wxBitmap kindBackground = ImageUtil::GetSkinBitmap(kKindBackground, wxBITMAP_TYPE_PNG);
  kind_window_ = new RwRecoveryKindWindow();
  // The kind screen owns its piece: it is handed a new bitmap, which this
  // frame never frees.
  kind_window_->Create(PieceOf(kindBackground, kindRect).release(), panel, ID_KIND_WINDOW, kindRect.GetPosition(),
                       AtLeastOnePixel(kindRect.GetSize()), wxBORDER_SUNKEN, wxDefaultValidator);
  kind_window_->Hide();
}

void MainFrameIDeviceBackup::ApplyRoundedShape(int width, int height) {
  SetShape(RoundedRegion(wxSize(width, height), kCornerRadius));
}

std::vector<Device*> MainFrameIDeviceBackup::Backups() {
  if (!listed_) {
    listed_ = true;
    if (DomainIB::Service() != nullptr) backups_ = DomainIB::ListBackups();
  }
  std::vector<Device*> devices;
  devices.reserve(backups_.size());
  for (const std::unique_ptr<Device>& device : backups_) devices.push_back(device.get());
  return devices;
}

}  // namespace app
