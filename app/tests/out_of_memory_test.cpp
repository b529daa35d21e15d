// What the program core does when memory runs out in the middle of its work:
// an export task still reports, counting every item of the page it could not
// write, and the layout parser stops without an exception crossing Expat.
// A program of its own, since failing allocations replaces operator new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apptest/allocation_failure.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "kv_ib.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Far above anything else the code under test allocates at once, far below
// what the inputs below need.
constexpr size_t kFailFrom = size_t(1) << 20;

TEST(OutOfMemory, AnExportWhosePageCannotBeMadeReportsEveryChosenItem) {
  kit::TempDir dir("out of memory export");
  const std::string folder = dir.path() + "/out";
  kit::WriteFile(folder + "/.keep", "");
  KindList notes(KindNote);
  for (int i = 0; i < 3; ++i) notes.Add(std::make_unique<Note>());
  RecordAt<Note>(notes, 1)->body = wxString('x', 4 * kFailFrom);
  ExportRunner runner;
  int failures = -1;
  {
    AllocationFailure noMemory(kFailFrom);
    failures = runner.Run(KindNote, notes, {0, 1, 2}, folder);
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{".keep"}));
  // With the memory there, the same export writes its page.
  EXPECT_EQ(runner.Run(KindNote, notes, {0, 1, 2}, folder), 0);
  EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{".keep", "Notes.html"}));
}

TEST(OutOfMemory, TheLayoutParserStopsAndKeepsWhatItRead) {
  kit::TempDir dir("out of memory face");
  const std::string path = dir.path() + "/face.xml";
  // The long name's path is the one allocation that fails.
  kit::WriteFile(path, "<face><a x=\"1\"/>\n<" + std::string(kFailFrom / 2, 'n') + " x=\"2\"/><b x=\"3\"/></face>");
  FaceMapClear();
  testing::internal::CaptureStderr();
  {
    AllocationFailure noMemory(kFailFrom, AllocationFailure::Threads::kAll);
    EXPECT_EQ(ParseFaceXml(wxString::FromUTF8(path)), 0);
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "parsing aborted at line 2 ->" + path + "\n");
  EXPECT_EQ(FaceLookup::Rect("/face/a"), wxRect(1, 0, 0, 0));
  EXPECT_EQ(FaceLookup::Find("/face/b"), nullptr);
  FaceMapClear();
}

}  // namespace
}  // namespace app
