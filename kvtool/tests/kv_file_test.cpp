// The one regular-file open and the bounded whole-file read. The text
// replacement is tested through the reader's and the program's names for it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "kit/backup_kit.h"
#include "kvtool/kv_file.h"

namespace {

using kvtool::Links;

class KvFile : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name);
    kit::WriteFile(path, bytes);
    return path;
  }
  std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
  std::string Fifo() const {
    const std::string path = Path("fifo");
    if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) ADD_FAILURE() << "mkfifo " << path;
    return path;
  }
  std::string Link(const std::string& name, const std::string& target) const {
    const std::string path = Path(name);
    if (symlink(target.c_str(), path.c_str()) != 0) ADD_FAILURE() << "symlink " << path;
    return path;
  }

  kit::TempDir dir_{"kv file"};
};

TEST_F(KvFile, OpensOnlyRegularFilesAndReturnsAtOnce) {
  const std::string plain = Write("plain", "abc");
  EXPECT_TRUE(kvtool::OpenRegularFile(plain.c_str()));
  EXPECT_TRUE(kvtool::OpenRegularFile(Write("empty", "").c_str()));
  // A FIFO would block a blocking open for ever; this test would hang.
  EXPECT_FALSE(kvtool::OpenRegularFile(Fifo().c_str()));
  EXPECT_FALSE(kvtool::OpenRegularFile("/dev/zero"));
  EXPECT_FALSE(kvtool::OpenRegularFile(dir_.path().c_str()));
  EXPECT_FALSE(kvtool::OpenRegularFile(Path("missing").c_str()));
  EXPECT_FALSE(kvtool::OpenRegularFile(nullptr));
}

TEST_F(KvFile, ALinkIsFollowedOnlyWhenAllowed) {
  const std::string link = Link("link", Write("target", "secret"));
  std::string out;
  EXPECT_TRUE(kvtool::ReadWholeFile(link.c_str(), 100, out));
  EXPECT_EQ(out, "secret");
  EXPECT_FALSE(kvtool::OpenRegularFile(link.c_str(), Links::kRefuse));
  EXPECT_FALSE(kvtool::ReadWholeFile(link.c_str(), 100, out, Links::kRefuse));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(kvtool::ReadPrefix(link.c_str(), 3, Links::kRefuse), "");
  EXPECT_EQ(kvtool::ReadPrefix(link.c_str(), 3), "sec");
  EXPECT_EQ(kvtool::RegularFileSize(link.c_str(), Links::kRefuse), 0u);
  EXPECT_EQ(kvtool::RegularFileSize(link.c_str()), 6u);
}

TEST_F(KvFile, RegularFileSizeCountsOnlyRegularFiles) {
  EXPECT_EQ(kvtool::RegularFileSize(Write("five", "12345").c_str(), Links::kRefuse), 5u);
  for (const std::string& other :
       {Write("empty", ""), Fifo(), std::string("/dev/zero"), dir_.path(), Path("missing")}) {
    EXPECT_EQ(kvtool::RegularFileSize(other.c_str(), Links::kRefuse), 0u) << other;
  }
  EXPECT_EQ(kvtool::RegularFileSize(nullptr), 0u);
}

TEST_F(KvFile, ReadWholeFileStaysWithinTheCapAndTheRoomOfItsSize) {
  // Larger than one read chunk, so the cap is met across several reads.
  std::string bytes((size_t(256) << 10) * 2 + 17, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  const std::string path = Write("big", bytes);
  std::string out = "stale";

  EXPECT_TRUE(kvtool::ReadWholeFile(path.c_str(), bytes.size(), out));
  EXPECT_EQ(out, bytes);
  EXPECT_TRUE(kvtool::ReadWholeFile(path.c_str(), UINT64_MAX, out));
  EXPECT_EQ(out, bytes);
  EXPECT_LE(out.capacity(), bytes.size() + 1);  // never regrown
  EXPECT_FALSE(kvtool::ReadWholeFile(path.c_str(), bytes.size() - 1, out));
  EXPECT_TRUE(out.empty());

  EXPECT_TRUE(kvtool::ReadWholeFile(Write("empty", "").c_str(), 100, out));
  EXPECT_TRUE(out.empty());
  for (const std::string& refused : {Fifo(), std::string("/dev/zero"), dir_.path(), Path("missing")}) {
    out = "stale";
    EXPECT_FALSE(kvtool::ReadWholeFile(refused.c_str(), 100, out)) << refused;
    EXPECT_TRUE(out.empty()) << refused;
  }
}

TEST_F(KvFile, ReadAllCountsWhatIsLeftOfAnOpenFile) {
  const std::string path = Write("tail", "0123456789");
  kvtool::UniqueFd fd = kvtool::OpenRegularFile(path.c_str());
  ASSERT_TRUE(fd);
  ASSERT_EQ(::lseek(fd.get(), 4, SEEK_SET), 4);
  std::string out;
  EXPECT_TRUE(kvtool::ReadAll(fd.get(), 6, out));
  EXPECT_EQ(out, "456789");
  EXPECT_FALSE(kvtool::ReadAll(-1, 6, out));
}

TEST_F(KvFile, ReadPrefixGivesAtMostTheFileAndNothingForTheRefused) {
  const std::string path = Write("short", "bplist0");
  EXPECT_EQ(kvtool::ReadPrefix(path.c_str(), 8), "bplist0");
  EXPECT_EQ(kvtool::ReadPrefix(path.c_str(), 3), "bpl");
  EXPECT_EQ(kvtool::ReadPrefix(Fifo().c_str(), 8), "");
  EXPECT_EQ(kvtool::ReadPrefix("/dev/zero", 8), "");
}

TEST(KvUniqueFd, MoveAssignmentClosesWhatItReplaces) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  kvtool::UniqueFd held(pipe_fds[0]);
  held = kvtool::UniqueFd(pipe_fds[1]);
  EXPECT_EQ(::fcntl(pipe_fds[0], F_GETFD), -1);  // closed by the assignment
  EXPECT_EQ(held.get(), pipe_fds[1]);
}

}  // namespace
