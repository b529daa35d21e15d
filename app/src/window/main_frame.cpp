// MainFrame: the close in its steps, the modal guard and the update result.
#include "window/main_frame.h"

#include <wx/msgdlg.h>

#include <cstdio>

#include "domain/domain_option.h"
#include "util/app_util.h"
#include "util/task_events.h"
#include "window/option_pages.h"

namespace app {
namespace {

constexpr long kFrameStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxMINIMIZE_BOX | wxCLOSE_BOX | wxSYSTEM_MENU;

void WriteError(const wxString& message) { std::fprintf(stderr, "backupbrowser: %s\n", message.utf8_str().data()); }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MainFrame, wxFrame);

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
  EVT_COMMAND(wxID_ANY, EVT_UPDATE_RESULT, MainFrame::OnUpdateResult)
  EVT_CLOSE(MainFrame::OnCloseEvent)
wxEND_EVENT_TABLE()

MainFrame::MainFrame() = default;

MainFrame::~MainFrame() = default;

bool MainFrame::CreateFrame(int id, const wxString& title) { return Create(id, title, wxDefaultSize); }

bool MainFrame::Create(int id, const wxString& title, const wxSize& size) {
  return wxFrame::Create(nullptr, id, title, wxDefaultPosition, size, kFrameStyle, wxFrameNameStr);
}

void MainFrame::OnCloseEvent(wxCloseEvent& event) { OnClose(event); }

void MainFrame::OnClose(wxCloseEvent&) {
  if (modal_depth_ > 0) {
    close_requested_ = true;
    return;
  }
  BeginClose();
}

void MainFrame::BeginClose() {
  if (closing_) return;
  closing_ = true;
  Hide();
  tasks_.RequestStop();
  // A hidden frame still gets idle events; the one after the last task's
  // final event finds nothing running.
  Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
  DestroyWhenDone();
}

void MainFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  DestroyWhenDone();
}

void MainFrame::DestroyWhenDone() {
  if (destroying_ || !tasks_.MayDestroy()) return;
  destroying_ = true;
  Destroy();
}

TaskCounter& MainFrame::Tasks() { return tasks_; }

bool MainFrame::RunModal(const std::function<void()>& loop) {
  if (Closing()) return false;
  ++modal_depth_;
  loop();
  --modal_depth_;
  if (modal_depth_ == 0 && close_requested_) BeginClose();
  return true;
}

bool MainFrame::Closing() const { return closing_ || close_requested_; }

void MainFrame::OnUpdateResult(wxCommandEvent& event) {
  const wxString latest = event.GetString();
  if (latest.empty()) {
    Tell("Update failed!Please check if the network is available.");
  } else if (CompareVersion(GetVersion(), latest) < 0) {
    OfferNewVersion(latest);
  } else {
    Tell("This version of " + GetProductName() + "(" + GetVersion() + ") is the latest version.");
  }
}

void MainFrame::Tell(const wxString& message) {
  if (!RunModal([&message] { wxMessageBox(message, GetProductName(), wxOK | wxCENTRE); })) WriteError(message);
}

void MainFrame::OfferNewVersion(const wxString& latest) {
  const wxString caption = GetProductName();
  const wxString message =
      "A new version of " + caption + "(" + latest + ") is available. Click Yes to open download page.";
  int answer = wxID_NO;
  const bool shown = RunModal([&] {
    wxMessageDialog dialog(this, message, caption, wxYES_NO | wxCENTRE);
    dialog.SetTitle(caption);
    answer = dialog.ShowModal();
  });
  if (!shown) {
    WriteError(message);
    return;
  }
  if (answer == wxID_YES) OpenOptionPage(&DomainOption::GetProductPageUrl);
}

}  // namespace app
