// The program started as its OnInit starts it: the environment it sets for
// GTK and the scroll bars that gives, the window it makes on the shipped
// resources (or the line it writes when it cannot), the service it binds, the
// close in its steps while a task runs or a modal loop is open, and the
// result of the update check.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apptest/http_stub.h"
#include "apptest/scan_receiver.h"
#include "apptest/stand_in_service.h"
#include "apptest/theme_fixture.h"
#include "domain/domain_option.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "main_window_kit.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "util/task_events.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/bv_grid.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/main_app.h"
#include "window/rw_toolbar.h"
#include "window/title_window.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "(unset)";
}

TEST(MainAppEnvironment, ForcesX11AndKeepsTheUsersThemeAndScrollBarChoices) {
  struct Case {
    const char* backend;
    const char* theme;
    const char* overlay;
    const char* theme_after;
    const char* overlay_after;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "Adwaita", "0"},
      {"wayland", "", "", "Adwaita", "0"},
      {"x11", "Adwaita-dark", "1", "Adwaita-dark", "1"},
      {"wayland,x11", "HighContrast", "0", "HighContrast", "0"},
  };
  for (const Case& c : cases) {
    kit::ScopedEnv backend("GDK_BACKEND", c.backend);
    kit::ScopedEnv theme("GTK_THEME", c.theme);
    kit::ScopedEnv overlay("GTK_OVERLAY_SCROLLING", c.overlay);
    MainApp::PrepareEnvironment();
    EXPECT_EQ(Env("GDK_BACKEND"), "x11") << (c.backend ? c.backend : "(unset)");
    EXPECT_EQ(Env("GTK_THEME"), c.theme_after) << (c.theme ? c.theme : "(unset)");
    EXPECT_EQ(Env("GTK_OVERLAY_SCROLLING"), c.overlay_after) << (c.overlay ? c.overlay : "(unset)");
  }
}

// What GTK makes of it: a grid of 40 rows in a window of a few shows its
// scroll bar beside the rows, where it takes room, and not only under the
// pointer over them, unless the user asked for overlay scroll bars.
TEST(MainAppEnvironment, ALongListShowsItsScrollBarBesideTheRows) {
  for (const char* overlay : {static_cast<const char*>(nullptr), "1"}) {
    kit::ScopedEnv chosen("GTK_OVERLAY_SCROLLING", overlay);
    MainApp::PrepareEnvironment();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(300, 200));
    auto* grid = new BvGrid();
    grid->Create(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxWANTS_CHARS, wxGridNameStr);
    grid->CreateGrid(40, 2);
    frame->Show();
    // Laid out once the scroll bar knows how much of the rows it shows.
    EXPECT_TRUE(wxtest::PumpUntil([grid] {
      return grid->GetScrollThumb(wxVERTICAL) > 0 && grid->GetScrollRange(wxVERTICAL) > grid->GetScrollThumb(wxVERTICAL);
    }));
    const bool beside = grid->GetClientSize().x < grid->GetSize().x;
    EXPECT_EQ(beside, overlay == nullptr) << (overlay ? overlay : "(unset)");
    frame->Destroy();
    wxtest::Pump();
  }
}

using MainAppStart = ProgramTest;

TEST_F(MainAppStart, ShowsTheShapedWindowWithTheListScreenAlone) {
  Start();
  MainFrameIDeviceBackup* window = frame();
  EXPECT_EQ(wxTheApp->GetTopWindow(), window);
  EXPECT_EQ(window->GetId(), ID_MAIN_FRAME);
  EXPECT_EQ(window->GetTitle(), GetProductName());
  EXPECT_TRUE(window->HasFlag(wxFRAME_SHAPED));
  EXPECT_TRUE(window->HasFlag(wxBORDER_NONE));
  EXPECT_TRUE(window->HasFlag(wxMINIMIZE_BOX) && window->HasFlag(wxCLOSE_BOX));
  EXPECT_FALSE(window->HasFlag(wxCAPTION));
  const wxSize bg = ImageUtil::SizeOf(ImageUtil::GetSkinBitmap("image/base/bg.png", wxBITMAP_TYPE_PNG));
  EXPECT_EQ(window->GetSize(), bg);
  EXPECT_EQ(window->GetClientSize(), bg);
  // Centred on the display.
  const wxSize display = wxGetDisplaySize();
  EXPECT_EQ(window->GetPosition(), wxPoint((display.x - bg.x) / 2, (display.y - bg.y) / 2));
  EXPECT_NE(theDomainOption, nullptr);

  // One panel covering the window carries the four children, at their places.
  ASSERT_EQ(window->GetChildren().size(), 1u);
  wxWindow* panel = window->GetChildren().front();
  EXPECT_EQ(panel->GetRect(), wxRect(bg));
  struct Child {
    wxWindow* window;
    int id;
    const char* key;
  };
  const Child children[] = {
      {window->title_window(), ID_TITLE_WINDOW, "/face/titlewindow"},
      {window->tool_window(), ID_TOOL_WINDOW, "/face/toolwindow"},
      {window->list_window(), ID_LIST_WINDOW, "/face/listwindow"},
      {window->kind_window(), ID_KIND_WINDOW, "/face/kindwindow"},
  };
  ASSERT_EQ(panel->GetChildren().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Child& child = children[i];
    ASSERT_NE(child.window, nullptr) << child.key;
    EXPECT_EQ(panel->GetChildren()[i], child.window) << child.key;
    EXPECT_EQ(child.window->GetId(), child.id) << child.key;
    EXPECT_EQ(child.window->GetPosition(), FaceLookup::Position(child.key)) << child.key;
  }
  for (const Child& screen : {children[2], children[3]}) {
    EXPECT_EQ(screen.window->GetSize(), FaceLookup::Rect(screen.key).GetSize()) << screen.key;
    EXPECT_FALSE(screen.window->HasFlag(wxBORDER_SUNKEN)) << screen.key;
  }
  EXPECT_EQ(window->tool_window()->GetSize(), FaceLookup::Rect("/face/toolwindow").GetSize());
  EXPECT_TRUE(window->list_window()->IsShown());
  EXPECT_FALSE(window->kind_window()->IsShown());
}

TEST_F(MainAppStart, WithoutTheWindowPictureWritesOneLineAndLeavesNothing) {
  ThemeFixture theme({{"image/base/bg2.png", wxSize(90, 64), *wxBLUE}});
  ASSERT_EQ(DomainIB::Service(), nullptr);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(MainApp::Start(*wxTheApp));
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(error, "backupbrowser: cannot start: the theme " + std::string(ImageUtil::ThemeArchive().utf8_str()) +
                       " has no image/base/bg.png\n");
  EXPECT_EQ(wxTheApp->GetTopWindow(), nullptr);
  EXPECT_TRUE(wxTopLevelWindows.empty());
  EXPECT_EQ(theDomainOption, nullptr);
  EXPECT_EQ(DomainIB::Service(), nullptr) << "the service the frame bound is freed";
}

TEST_F(MainAppStart, OnlyTheWindowPictureIsEnough) {
  // Every other picture missing: nothing sized from one may assert or be
  // made without width.
  ThemeFixture theme({{"image/base/bg.png", wxSize(900, 640), wxColour(0x20, 0x40, 0x60)}});
  ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml");
  Start();
  EXPECT_EQ(frame()->GetSize(), wxSize(900, 640));
  EXPECT_EQ(frame()->title_window()->FindWindow(TitleWindow::ID_TITLE_CLOSE)->GetSize(), wxSize(1, 1));
  EXPECT_TRUE(frame()->list_window()->IsShown());
}

TEST_F(MainAppStart, AServiceInPlaceIsUsedAndLeftToItsBinder) {
  {
    StandInService service;
    DataRecoveryService* standIn = DomainIB::Service();
    Start();
    EXPECT_EQ(DomainIB::Service(), standIn);
    EXPECT_TRUE(frame()->list_window()->backups().empty());
    CloseAndWait();
    MainApp::Finish();
    EXPECT_EQ(DomainIB::Service(), standIn) << "neither replaced nor freed";
  }
  EXPECT_EQ(DomainIB::Service(), nullptr);
  AddInfoBackup(backups_, "a", "Maya's Phone", "F17", 400000000);
  Start();
  EXPECT_NE(DomainIB::Service(), nullptr) << "bound by the frame";
  EXPECT_EQ(frame()->list_window()->backups().size(), 1u);
  CloseAndWait();
  EXPECT_EQ(DomainIB::Service(), nullptr) << "and freed with it";
}

// A scan on a stand-in service held at its second kind, received as the
// data-kind screen receives it, on the frame's task counter.
class CloseWhileScanning : public ProgramTest {
 protected:
  void StartHeldScan() {
    service_.HoldAt(KindNote);
    device_.entry = service_.entry();
    Start();
    receiver_ = std::make_unique<ScanReceiver>(device_, &frame()->Tasks());
    ASSERT_TRUE(StartScan(frame()->Tasks(), device_, *receiver_));
    ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  }

  // A failed test must not leave the close waiting for the held kind.
  void TearDown() override {
    service_.Release();
    ProgramTest::TearDown();
  }

  StandInService service_;
  Device device_;
  std::unique_ptr<ScanReceiver> receiver_;
};

TEST_F(CloseWhileScanning, HidesAtOnceAndGoesOnceTheScanHasEnded) {
  StartHeldScan();
  frame()->Close();
  EXPECT_FALSE(frame()->IsShown());
  EXPECT_TRUE(frame()->Closing());
  EXPECT_TRUE(frame()->Tasks().StopFlag());
  wxtest::Pump();
  wxtest::Pump();
  ASSERT_FALSE(FrameGone()) << "the scan still uses what the frame holds";
  EXPECT_EQ(frame()->Tasks().Pending(), 1);
  frame()->Close();
  EXPECT_EQ(frame()->Tasks().Pending(), 1) << "a second request changes nothing";

  service_.Release();
  ASSERT_TRUE(wxtest::PumpUntil([this] { return FrameGone(); }));
  EXPECT_TRUE(receiver_->Complete()) << "every kind arrived, those after the stop empty";
  EXPECT_EQ(service_.Queried(), (std::vector<KindCode>{KindCallHistory, KindNote}));
}

TEST_F(CloseWhileScanning, DuringAModalLoopWaitsForTheLoopAndThenForTheScan) {
  StartHeldScan();
  bool opened = false;
  EXPECT_TRUE(frame()->RunModal([&] {
    frame()->Close();
    EXPECT_TRUE(frame()->IsShown()) << "only recorded while the loop runs";
    EXPECT_TRUE(frame()->Closing());
    EXPECT_FALSE(frame()->Tasks().StopFlag());
    EXPECT_FALSE(frame()->RunModal([&] { opened = true; })) << "no loop opens after a close request";
    // A result arriving now is written out, never shown in a box.
    testing::internal::CaptureStderr();
    wxCommandEvent result(EVT_UPDATE_RESULT);
    frame()->ProcessWindowEvent(result);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "backupbrowser: Update failed!Please check if the network is available.\n");
  }));
  EXPECT_FALSE(opened);
  EXPECT_FALSE(frame()->IsShown()) << "the close began when the loop returned";
  EXPECT_TRUE(frame()->Tasks().StopFlag());
  wxtest::Pump();
  ASSERT_FALSE(FrameGone()) << "the scan still runs";
  service_.Release();
  ASSERT_TRUE(wxtest::PumpUntil([this] { return FrameGone(); }));
  EXPECT_TRUE(receiver_->Complete());
}

TEST_F(MainAppStart, ClosesAtOnceWhenNothingRuns) {
  Start();
  frame()->Close();
  EXPECT_FALSE(frame()->IsShown());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return FrameGone(); }));
  EXPECT_EQ(wxTheApp->GetTopWindow(), nullptr);
}

// What a message box or dialog of the update result showed, and the answer
// it was given.
struct ShownMessage {
  wxString message;
  wxString caption;
  long style = 0;
  wxWindow* parent = nullptr;
  int shown = 0;
};

class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  ExpectMessage(int answer, ShownMessage* shown) : answer_(answer), shown_(shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    shown_->message = dialog->GetMessage();
    shown_->caption = dialog->GetCaption();
    shown_->style = dialog->GetMessageDialogStyle();
    shown_->parent = dialog->GetParent();
    ++shown_->shown;
    return answer_;
  }

 private:
  int answer_;
  ShownMessage* shown_;
};

class UpdateResult : public ProgramTest {
 protected:
  static void SetUpTestSuite() { UnsetProxies(); }

  ShownMessage Show(const wxString& latest, int answer) {
    ShownMessage shown;
    wxCommandEvent result(EVT_UPDATE_RESULT);
    result.SetString(latest);
    wxTEST_DIALOG(frame()->ProcessWindowEvent(result), ExpectMessage(answer, &shown));
    return shown;
  }
};

TEST_F(UpdateResult, TellsOfAFailureTheLatestVersionOrANewOne) {
  Start();
  const wxString product = GetProductName();
  const wxString latest = "This version of " + product + "(" + GetVersion() + ") is the latest version.";
  struct Case {
    const char* latest;
    wxString message;
    long buttons;
    int answer;
    std::vector<wxString> opened;
  };
  const wxString page = theDomainOption->GetProductPageUrl();
  ASSERT_FALSE(page.empty());
  const Case cases[] = {
      {"", "Update failed!Please check if the network is available.", wxOK, wxID_OK, {}},
      {"2.1.26", latest, wxOK, wxID_OK, {}},
      {"2.0.30", latest, wxOK, wxID_OK, {}},
      {"2.2.0", "A new version of " + product + "(2.2.0) is available. Click Yes to open download page.", wxYES_NO,
       wxID_YES, {page}},
      {"2.1.27", "A new version of " + product + "(2.1.27) is available. Click Yes to open download page.", wxYES_NO,
       wxID_NO, {}},
  };
  for (const Case& c : cases) {
    const size_t before = opened().size();
    const ShownMessage shown = Show(c.latest, c.answer);
    EXPECT_EQ(shown.shown, 1) << c.latest;
    EXPECT_EQ(shown.message, c.message) << c.latest;
    EXPECT_EQ(shown.caption, product) << c.latest;
    EXPECT_EQ(shown.style & (wxOK | wxYES_NO | wxCANCEL | wxCENTRE), c.buttons | wxCENTRE) << c.latest;
    if (c.buttons == wxYES_NO) {
      EXPECT_EQ(shown.parent, frame()) << c.latest;
    }
    EXPECT_EQ(std::vector<wxString>(opened().begin() + before, opened().end()), c.opened) << c.latest;
  }
}

TEST_F(UpdateResult, ComesFromTheMenusCheckAgainstTheServer) {
  HttpStub server(HttpResponse("200 OK", "<versions><product name=\"" + std::string(GetProductName().utf8_str()) +
                                             "\" version=\"2.1.26\"/></versions>"));
  kit::TempDir dir("options");
  const std::string options = dir.path() + "/option.cfg";
  kit::WriteFile(options, "<options><links><a>h</a><b/><c>s</c><d/><update>" + server.Url("/bb/version") +
                              "</update><f>p</f><g/></links></options>");
  Start();
  theDomainOption->SetPath(wxString::FromUTF8(options));
  ASSERT_TRUE(theDomainOption->Load());

  wxCommandEvent check(wxEVT_MENU, TitleWindow::ID_MENU_CHECK_UPDATE);
  frame()->title_window()->ProcessWindowEvent(check);
  ShownMessage shown;
  wxTEST_DIALOG(wxtest::PumpUntil([&shown] { return shown.shown > 0; }), ExpectMessage(wxID_OK, &shown));
  EXPECT_EQ(shown.message, "This version of " + GetProductName() + "(2.1.26) is the latest version.");
  ASSERT_EQ(server.RequestLines().size(), 1u);
  EXPECT_EQ(server.RequestLines()[0].rfind("GET /bb/version-update.xml ", 0), 0u) << server.RequestLines()[0];
}

}  // namespace
}  // namespace app
