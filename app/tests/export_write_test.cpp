// Writing a page from a template and copying a media file: the markers, and
// that the destination holds the whole file or nothing, never a partial one,
// a temporary file or a file outside the folder, and that nothing the folder
// held is replaced.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "domain/domain_export.h"
#include "kvtool/kv_file.h"
#include "util/posix_file.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"

namespace app {
namespace {

// Some bytes of every value, more than one buffer of the copy loops.
std::string Contents(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 251) & 0xFF);
  return bytes;
}

unsigned CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Files may grow to `limit` bytes for the scope; a write beyond fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int);
};

class ExportWriteTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
  std::string WriteTemplate(const std::string& text) const {
    kit::WriteFile(Path("template.html"), text);
    return Path("template.html");
  }

  kit::TempDir dir_{"export write"};
  OutputNames names_;
};

TEST_F(ExportWriteTest, FillsTheFirstOfEachMarker) {
  const std::string templ = WriteTemplate(
      "<title></title><p>var data = [];</p><script>\nvar data = [];\n</script><title></title>");
  ASSERT_TRUE(DomainExport::FillTemplate(templ, Path("page.html"), R"([["a"]])", "Notes", names_));
  EXPECT_EQ(kit::ReadFile(Path("page.html")),
            "<title>Notes</title><p>var data = [[\"a\"]];</p><script>\nvar data = [];\n</script><title></title>");
  EXPECT_EQ(ModeOf(Path("page.html")), 0666u & ~CurrentUmask());
}

TEST_F(ExportWriteTest, TheTitleMayStandAfterTheData) {
  const std::string templ = WriteTemplate("<script>var data = [];</script><title></title>");
  ASSERT_TRUE(DomainExport::FillTemplate(templ, Path("after.html"), "[]", "Safari", names_));
  EXPECT_EQ(kit::ReadFile(Path("after.html")), "<script>var data = [];</script><title>Safari</title>");
  // Data that holds the title marker itself gets the title: the first marker of the filled text.
  ASSERT_TRUE(DomainExport::FillTemplate(templ, Path("inside.html"), "<title></title>", "Safari", names_));
  EXPECT_EQ(kit::ReadFile(Path("inside.html")), "<script>var data = <title>Safari</title>;</script><title></title>");
}

TEST_F(ExportWriteTest, AMissingMarkerLeavesThatPartOut) {
  // Without the data marker the page is written but the items are not in it.
  EXPECT_FALSE(DomainExport::FillTemplate(WriteTemplate("<title></title><p>no data</p>"), Path("no data.html"), "[]",
                                          "Notes", names_));
  EXPECT_EQ(kit::ReadFile(Path("no data.html")), "<title>Notes</title><p>no data</p>");
  // Without the title marker only the title is missing.
  EXPECT_TRUE(
      DomainExport::FillTemplate(WriteTemplate("var data = [];"), Path("no title.html"), "[]", "Notes", names_));
  EXPECT_EQ(kit::ReadFile(Path("no title.html")), "var data = [];");
}

TEST_F(ExportWriteTest, NoTemplateWritesNoPage) {
  EXPECT_FALSE(DomainExport::FillTemplate(Path("missing.html"), Path("page.html"), "[]", "Notes", names_));
  EXPECT_TRUE(ListFolder(dir_.path()).empty());
}

TEST_F(ExportWriteTest, NeverReplacesOrFollowsWhatStandsThere) {
  const std::string templ = WriteTemplate("var data = [];");
  kit::TempDir outside("outside");
  kit::WriteFile(outside.path() + "/victim", "keep");
  kit::WriteFile(Path("old page.html"), "old");
  std::filesystem::create_symlink(outside.path() + "/victim", Path("linked page.html"));
  std::filesystem::create_symlink(outside.path() + "/missing", Path("dangling copy"));
  kit::WriteFile(Path("source"), "new copy");

  EXPECT_TRUE(DomainExport::FillTemplate(templ, Path("old page.html"), "[]", "t", names_));
  EXPECT_TRUE(DomainExport::FillTemplate(templ, Path("linked page.html"), "[]", "t", names_));
  EXPECT_TRUE(DomainExport::CopyFile(Path("source"), Path("dangling copy"), names_));

  EXPECT_EQ(kit::ReadFile(Path("old page.html")), "old");
  EXPECT_EQ(kit::ReadFile(Path("old page (2).html")), "var data = [];");
  EXPECT_EQ(kit::ReadFile(Path("linked page (2).html")), "var data = [];");
  EXPECT_EQ(kit::ReadFile(Path("dangling copy (2)")), "new copy");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("linked page.html")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling copy")));
  EXPECT_EQ(ListFolder(outside.path()), std::vector<std::string>{"victim"});
  EXPECT_EQ(kit::ReadFile(outside.path() + "/victim"), "keep");
  EXPECT_EQ(ListFolder(dir_.path()),
            (std::vector<std::string>{"dangling copy", "dangling copy (2)", "linked page (2).html", "linked page.html",
                                      "old page (2).html", "old page.html", "source", "template.html"}));
}

// The way a file is named where the file system cannot rename without
// replacing: the same answers, and a claim that is never left behind.
TEST_F(ExportWriteTest, AClaimedNameIsTakenOnlyWhenFree) {
  kit::WriteFile(Path("staged"), "new");
  kit::WriteFile(Path("mine.jpg"), "the user's");
  std::filesystem::create_symlink(Path("missing"), Path("dangling.jpg"));
  EXPECT_EQ(RenameOntoClaim(Path("staged"), Path("mine.jpg")), Placement::kTaken);
  EXPECT_EQ(RenameOntoClaim(Path("staged"), Path("dangling.jpg")), Placement::kTaken);
  EXPECT_EQ(RenameOntoClaim(Path("staged"), Path("no folder/x.jpg")), Placement::kFailed);
  EXPECT_EQ(RenameOntoClaim(Path("gone"), Path("free.jpg")), Placement::kFailed);
  EXPECT_EQ(ListFolder(dir_.path()), (std::vector<std::string>{"dangling.jpg", "mine.jpg", "staged"}));
  EXPECT_EQ(RenameOntoClaim(Path("staged"), Path("free.jpg")), Placement::kPlaced);
  EXPECT_EQ(kit::ReadFile(Path("free.jpg")), "new");
  EXPECT_EQ(kit::ReadFile(Path("mine.jpg")), "the user's");
  EXPECT_EQ(ListFolder(dir_.path()), (std::vector<std::string>{"dangling.jpg", "free.jpg", "mine.jpg"}));
}

TEST_F(ExportWriteTest, CopiesEveryByteBothWays) {
  const std::string bytes = Contents((size_t(1) << 20) + 7);
  kit::WriteFile(Path("source"), bytes);
  ASSERT_TRUE(DomainExport::CopyFile(Path("source"), Path("kernel copy"), names_));
  EXPECT_EQ(kit::ReadFile(Path("kernel copy")), bytes);
  EXPECT_EQ(ModeOf(Path("kernel copy")), 0666u & ~CurrentUmask());

  // The fallback where the kernel cannot copy, from where the offsets stand.
  UniqueFd in(::open(Path("source").c_str(), O_RDONLY));
  UniqueFd out(::open(Path("read copy").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
  ASSERT_TRUE(in && out);
  ASSERT_EQ(::lseek(in.get(), 5, SEEK_SET), 5);
  ASSERT_TRUE(CopyByReadWrite(in.get(), out.get()));
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(kit::ReadFile(Path("read copy")), bytes.substr(5));
}

TEST_F(ExportWriteTest, NothingIsCreatedWhereTheFolderCannotBeWritten) {
  kit::WriteFile(Path("source"), "photo");
  kit::WriteFile(Path("plain file"), "");
  const std::string templ = WriteTemplate("var data = [];");
  const std::string before = kit::TreeDigest(dir_.path());
  // Below a regular file every creation fails (ENOTDIR), also as root.
  EXPECT_FALSE(DomainExport::FillTemplate(templ, Path("plain file/page.html"), "[]", "t", names_));
  EXPECT_FALSE(DomainExport::CopyFile(Path("source"), Path("plain file/copy.jpg"), names_));
  EXPECT_FALSE(DomainExport::CopyFile(Path("missing"), Path("copy.jpg"), names_));
  EXPECT_FALSE(DomainExport::CopyFile("", Path("copy.jpg"), names_));
  EXPECT_EQ(kit::TreeDigest(dir_.path()), before);
}

TEST_F(ExportWriteTest, OnlyRegularFilesAreReadOrCopied) {
  // A FIFO would block the task on open; a device would never end.
  const kit::TempDir elsewhere("not-regular");
  const std::string fifo = elsewhere.path() + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string templ = WriteTemplate("var data = [];");
  const std::string before = kit::TreeDigest(dir_.path());
  std::string bytes;
  for (const std::string& source : {fifo, std::string("/dev/zero"), elsewhere.path()}) {
    EXPECT_FALSE(DomainExport::CopyFile(source, Path("copy.jpg"), names_)) << source;
    EXPECT_FALSE(kvtool::ReadWholeFile(source.c_str(), 1 << 20, bytes)) << source;
    EXPECT_FALSE(DomainExport::FillTemplate(source, Path("page.html"), "[]", "t", names_)) << source;
  }
  // A backed-up file is never a link: one in its place could copy any file of the machine.
  kit::WriteFile(elsewhere.path() + "/key", "a private key");
  ASSERT_EQ(::symlink((elsewhere.path() + "/key").c_str(), (elsewhere.path() + "/photo.jpg").c_str()), 0);
  EXPECT_FALSE(DomainExport::CopyFile(elsewhere.path() + "/photo.jpg", Path("copy.jpg"), names_));
  EXPECT_EQ(kit::TreeDigest(dir_.path()), before);
}

TEST_F(ExportWriteTest, AFailedWriteLeavesNothingBehind) {
  const std::string bytes = Contents(size_t(1) << 20);
  kit::WriteFile(Path("source"), bytes);
  const std::string templ = WriteTemplate("var data = [];");
  const std::string before = kit::TreeDigest(dir_.path());
  {
    FileSizeLimit limit(64 << 10);
    EXPECT_FALSE(DomainExport::CopyFile(Path("source"), Path("copy.jpg"), names_));
    EXPECT_FALSE(
        DomainExport::FillTemplate(templ, Path("page.html"), "[\"" + std::string(1 << 20, 'x') + "\"]", "t", names_));
  }
  EXPECT_EQ(kit::TreeDigest(dir_.path()), before);
}

}  // namespace
}  // namespace app
