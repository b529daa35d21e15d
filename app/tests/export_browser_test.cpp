// A written page in a real browser: headless Chromium loads it and prints
// the DOM its script built, in which every hostile cell is text and none of
// the scripts hidden in the data has run.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "domain/domain_export.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "kit/run_program.h"
#include "kv_ib.h"
#include "util/utf8.h"

namespace app {
namespace {

// Chromium on PATH, or empty.
std::string FindChromium() {
  const char* path = std::getenv("PATH");
  std::string folders = path == nullptr ? "" : path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/chromium";
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// What the program prints on standard output; its standard error is dropped.
std::string Output(const std::vector<std::string>& command) {
  const kit::ProgramRun run = kit::RunProgram(command, kit::StandardError::Discard);
  EXPECT_TRUE(run.started) << "could not start " << command[0];
  EXPECT_EQ(run.exitCode, 0) << command[0] << " did not exit normally with 0 (-1: it did not exit)";
  return run.output;
}

// The DOM of the page after its scripts ran, as headless Chromium prints it.
std::string RenderedDom(const std::string& chromium, const std::string& page, const std::string& profile) {
  // The limit ends Chromium's whole process group, killed if it lingers.
  std::vector<std::string> command{"timeout",
                                   "--kill-after=10",
                                   "60",
                                   chromium,
                                   "--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--user-data-dir=" + profile};
  // Chromium refuses to start as root with its sandbox.
  if (::geteuid() == 0) command.push_back("--no-sandbox");
  command.insert(command.end(), {"--dump-dom", "file://" + page});
  return Output(command);
}

// A text as the DOM serializer writes it inside an element.
std::string AsSerializedText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Each tries to run a script that marks the body or changes the title.
const char* const kHostile[] = {
    "</script><script>document.title='pwned';document.body.setAttribute('data-pwned','1')</script>",
    "<img src=x onerror=\"document.body.setAttribute('data-pwned','2')\">",
    "<!--<script>",
    "\"]];document.body.setAttribute('data-pwned','3');//",
    "\\\"]];document.body.setAttribute('data-pwned','4');//",
    "sep\xE2\x80\xA8];document.body.setAttribute('data-pwned','5');//\xE2\x80\xA9",
    "bad \xFF byte & \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80",
};

TEST(ExportBrowser, HostileCellsShowAsTextAndNoneRuns) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) GTEST_SKIP() << "chromium is not on PATH";
  kit::TempDir out("export_browser");
  kit::TempDir profile("chromium_profile");
  KindList notes(KindNote);
  for (const char* text : kHostile) {
    auto note = std::make_unique<Note>();
    note->title = FromUtf8(text);
    note->body = FromUtf8(text);
    notes.Add(std::move(note));
  }
  std::vector<int> all;
  for (size_t i = 0; i < notes.size(); ++i) all.push_back(int(i));
  ASSERT_EQ(DomainExport::ExportNotes(MakeTask(KindNote, notes, all, out.path())), 0);

  const std::string dom = RenderedDom(chromium, out.path() + "/Notes.html", profile.path());
  ASSERT_NE(dom.find("<th dir=\"auto\" scope=\"col\">Contents</th>"), std::string::npos) << "the table was not built";
  EXPECT_NE(dom.find("<title>Notes</title>"), std::string::npos);
  EXPECT_NE(dom.find("<body>"), std::string::npos) << "the body was marked";
  EXPECT_EQ(dom.find("<img"), std::string::npos);
  for (const char* text : kHostile) {
    // The title and the contents cell of its note.
    const std::string cell = ">" + AsSerializedText(ToUtf8(FromUtf8(text))) + "</td>";
    const size_t first = dom.find(cell);
    EXPECT_NE(first, std::string::npos) << "not shown as text: " << text;
    if (first != std::string::npos) {
      EXPECT_NE(dom.find(cell, first + 1), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace app
