// The update check against a server of the test's own on 127.0.0.1: which
// version it answers with, and that every failure answers with the empty
// text, once, to the top window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>
#include <string>
#include <vector>

#include "domain/domain_option.h"
#include "apptest/http_stub.h"
#include "kit/backup_kit.h"
#include "util/task_events.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Each check here is a full round trip: an option file is written and loaded, CheckUpdate asks a
// local HttpStub, and the answer comes back as an EVT_UPDATE_RESULT event. The fixture's frame,
// the top window while a test runs, collects the text and the id of each event. CheckWith prepares
// the option file and hands over to CheckOnce, which runs the check and pumps the event loop until
// the answer arrives. Tests that need a timeout or an unloaded option call CheckOnce themselves.
// The last test stands outside the fixture, because it needs no top window to exist.
const std::string kProduct = "Harvolen Pellucid Restore";

// An option file whose value 4 is `address`.
std::string OptionFile(const std::string& address) {
  // Value 4 counts from zero over the children of links: a, b, c, d, then update. The address goes
  // in unescaped, so it must hold no character that XML reserves.
  return "<options><links><a>h</a><b/><c>s</c><d/><update>" + address + "</update><f>p</f><g/></links></options>";
}

class UpdateCheck : public testing::Test {
 protected:
  // A proxy set in the environment could otherwise stand between the check and the server on
  // 127.0.0.1.
  static void SetUpTestSuite() { UnsetProxies(); }

  void SetUp() override {
    // The frame is never shown; existing is enough for wxApp to take it as the top window.
    frame_ = new wxFrame(nullptr, wxID_ANY, "update check");
    frame_->Bind(EVT_UPDATE_RESULT, [this](wxCommandEvent& event) {
      answers_.push_back(event.GetString());
      ids_.push_back(event.GetId());
    });
  }

  void TearDown() override {
    // Destroy only queues a top-level window for deletion, and the pump carries it out. Without it
    // the frame could still be the top window in the next test, and UpdateCheckWithoutWindow
    // requires that there is none.
    frame_->Destroy();
    wxtest::Pump();
  }

  // The one answer of a check whose option file names `address`.
  wxString CheckWith(const std::string& address) {
    kit::WriteFile(path_, OptionFile(address));
    DomainOption option(wxString::FromUTF8(path_));
    // An EXPECT, since the fatal ASSERT forms can't be used in a function that returns a value.
    EXPECT_TRUE(option.Load());
    return CheckOnce(option);
  }

  wxString CheckOnce(DomainOption& option) {
    answers_.clear();
    ids_.clear();
    option.CheckUpdate();
    // A check that stays silent gives this marker and not the empty text, which would pass for the
    // answer expected of a failure.
    if (!wxtest::PumpUntil([this] { return !answers_.empty(); })) return "(no answer)";
    // One more pump after the first answer gives a second one the chance to arrive, so that the
    // count below can catch it.
    wxtest::Pump();
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_EQ(ids_.front(), 0);
    return answers_.front();
  }

  kit::TempDir dir_{"update"};
  // The initialiser reads dir_, so dir_ has to stay declared before it.
  const std::string path_ = dir_.path() + "/option.cfg";
  wxFrame* frame_ = nullptr;
  std::vector<wxString> answers_;
  std::vector<int> ids_;
};

struct AnswerCase {
  const char* name;
  std::string document;
  const char* version;
};

TEST_F(UpdateCheck, AnswersWithTheVersionOfTheLastChildNamingTheProduct) {
  const std::string k = "\"" + kProduct + "\"";
  // The answer is the value of the attribute that follows the one whose value equals the product,
  // whatever both are called. In the row with attributes a to e, b matches, so c gives 3.0 and the
  // second match at d is not used. When the match is the last attribute nothing follows it, and
  // the answer is empty.
  const AnswerCase cases[] = {
      {"a matching child", "<versions><product name=" + k + " version=\"2.1.30\"/></versions>", "2.1.30"},
      {"no child names the product", "<versions><product name=\"Other Product\" version=\"3.0\"/><note/></versions>", ""},
      {"a later match replaces an earlier one",
       "<v><a n=" + k + " v=\"2.1.27\"/><!-- c --><b n=" + k + " v=\"2.2.0\"/><c n=\"Other\" v=\"9.0\"/></v>", "2.2.0"},
      {"the key as the last attribute", "<v><p version=\"9.9\" name=" + k + "/></v>", ""},
      {"the key in other letter case", "<v><p name=\"harvolen pellucid restore\" version=\"9.9\"/></v>", ""},
      {"the key with more text", "<v><p name=\"" + kProduct + " 2\" version=\"9.9\"/></v>", ""},
      {"the first matching attribute answers, whatever the names",
       "<v><p a=\"x\" b=" + k + " c=\"3.0\" d=" + k + " e=\"4.0\"/></v>", "3.0"},
      {"a document that is not well-formed", "<v><p name=" + k + " version=\"9.9\"></v>", ""},
  };
  for (const AnswerCase& c : cases) {
    HttpStub server(HttpResponse("200 OK", c.document));
    EXPECT_EQ(CheckWith(server.Url("/backupbrowser/version")), c.version) << c.name;
  }
}

TEST_F(UpdateCheck, AsksForTheOptionFilesAddressWithTheSuffix) {
  HttpStub server(HttpResponse("200 OK", "<v/>"));
  CheckWith(server.Url("/backupbrowser/version"));
  const std::vector<std::string> requests = server.RequestLines();
  // Exactly one request: the check neither repeats it nor asks for a second document.
  ASSERT_EQ(requests.size(), 1u);
  // rfind with position 0 matches only at the start, which leaves the HTTP version open.
  EXPECT_EQ(requests[0].rfind("GET /backupbrowser/version-update.xml HTTP/", 0), 0u) << requests[0];
}

TEST_F(UpdateCheck, AServerThatNeverAnswersEndsTheCheckAtTheTimeout) {
  HttpStub silent{HttpStub::NeverAnswers()};
  kit::WriteFile(path_, OptionFile(silent.Url("/backupbrowser/version")));
  DomainOption option(wxString::FromUTF8(path_));
  ASSERT_TRUE(option.Load());
  option.SetUpdateTimeout(1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CheckOnce(option), "");
  const auto waited = std::chrono::steady_clock::now() - start;
  // Shows that the time was spent waiting for a reply, and not on a connection that failed early.
  EXPECT_EQ(silent.RequestLines().size(), 1u) << "the check never reached the server";
  // The timeout of 1 is in seconds; 900 milliseconds leave a tenth of it for timer inaccuracy.
  EXPECT_GE(waited, std::chrono::milliseconds(900));
  // Far below the default of 10 seconds, and below any time-out of the system's own.
  EXPECT_LT(waited, std::chrono::seconds(5));
}

TEST_F(UpdateCheck, EveryFailureAnswersWithTheEmptyText) {
  // Served with the 404 below: if the body of an error reply were read, the answer would be 9.9
  // and not empty.
  const std::string matching = "<v><p name=\"" + kProduct + "\" version=\"9.9\"/></v>";
  {
    HttpStub closesAtOnce("");
    EXPECT_EQ(CheckWith(closesAtOnce.Url("/backupbrowser/version")), "") << "a server that closes at once";
  }
  {
    HttpStub missing(HttpResponse("404 Not Found", matching));
    EXPECT_EQ(CheckWith(missing.Url("/backupbrowser/version")), "") << "a missing document";
  }
  for (const char* address : {"", "not a url", "nothing:here"}) {
    EXPECT_EQ(CheckWith(address), "") << "the address \"" << address << "\"";
  }
  DomainOption unloaded;
  EXPECT_EQ(CheckOnce(unloaded), "") << "no option file";
}

TEST(UpdateCheckWithoutWindow, TellsNobody) {
  UnsetProxies();
  // Holds only if the frames of earlier tests are really gone, which TearDown's pump sees to.
  ASSERT_EQ(wxTheApp->GetTopWindow(), nullptr);
  int reached = 0;
  auto count = [&reached](wxCommandEvent&) { ++reached; };
  // Bound to the application object, so an event sent to it directly would be counted as well.
  wxTheApp->Bind(EVT_UPDATE_RESULT, count);
  DomainOption option;
  option.CheckUpdate();
  wxtest::Pump();
  // Unbind finds the handler by the functor object given to Bind, hence the named lambda. It must
  // go before reached, which it holds by reference, leaves scope.
  wxTheApp->Unbind(EVT_UPDATE_RESULT, count);
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace app
