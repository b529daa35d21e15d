// Bounded file reads, the binary probe, plist parsing and the dict helpers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "kit/backup_kit.h"
#include "util/utils.h"

namespace {

using kvib::PlistPtr;

// A dict {"name": "Tokyo"} in the requested encoding, made with libplist.
std::string SampleDict(bool binary) {
  PlistPtr dict(plist_new_dict());
  plist_dict_set_item(dict.get(), "name", plist_new_string("Tokyo"));
  char* bytes = nullptr;
  uint32_t length = 0;
  if (binary) {
    plist_to_bin(dict.get(), &bytes, &length);
  } else {
    plist_to_xml(dict.get(), &bytes, &length);
  }
  std::string result(bytes, length);
  free(bytes);
  return result;
}

std::string NameOf(const PlistPtr& dict) {
  char* value = kvib::DictGetString(dict.get(), "name");
  std::string result = kvib::ToStdString(value);
  free(value);
  return result;
}

class UtilFiles : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.path() + "/" + name;
    kit::WriteFile(path, bytes);
    return path;
  }
  std::string Missing() const { return dir_.path() + "/missing"; }
  std::string Fifo() const {
    const std::string path = dir_.path() + "/fifo";
    if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) ADD_FAILURE() << "mkfifo " << path;
    return path;
  }
  const std::string& Folder() const { return dir_.path(); }
  // A link to `target`, as a hostile backup could hold in a file's place.
  std::string Link(const std::string& target) const {
    const std::string path = dir_.path() + "/link";
    if (symlink(target.c_str(), path.c_str()) != 0 && errno != EEXIST) ADD_FAILURE() << "symlink " << path;
    return path;
  }

 private:
  kit::TempDir dir_{"util files"};
};

TEST_F(UtilFiles, IsBinaryPlistLooksAtTheFirstEightBytes) {
  EXPECT_EQ(kvib::IsBinaryPlist(Missing().c_str()), 0);
  EXPECT_EQ(kvib::IsBinaryPlist(Fifo().c_str()), 0);  // would block in open
  EXPECT_EQ(kvib::IsBinaryPlist(Write("empty", "").c_str()), 0);
  EXPECT_EQ(kvib::IsBinaryPlist(Write("short", "bplist0").c_str()), 0);
  EXPECT_EQ(kvib::IsBinaryPlist(Write("magic", "bplist00").c_str()), 1);
  EXPECT_EQ(kvib::IsBinaryPlist(Write("xml", SampleDict(false)).c_str()), 0);
  EXPECT_EQ(kvib::IsBinaryPlist(Write("bin", SampleDict(true)).c_str()), 1);
  EXPECT_EQ(kvib::IsBinaryPlist(Link(Write("bin", SampleDict(true))).c_str()), 0);
}

TEST_F(UtilFiles, ReadWholeFileStaysWithinTheCap) {
  // Larger than one read chunk, so the cap is met across several reads.
  std::string bytes(150001, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  const std::string path = Write("big", bytes);
  std::string out = "stale";

  EXPECT_TRUE(kvib::ReadWholeFile(path.c_str(), bytes.size(), out));
  EXPECT_EQ(out, bytes);
  EXPECT_TRUE(kvib::ReadWholeFile(path.c_str(), UINT64_MAX, out));
  EXPECT_EQ(out, bytes);
  // Read into the room its size asked for: the buffer was never regrown.
  EXPECT_LE(out.capacity(), bytes.size() + 1);
  EXPECT_FALSE(kvib::ReadWholeFile(path.c_str(), bytes.size() - 1, out));
  EXPECT_TRUE(out.empty());

  EXPECT_FALSE(kvib::ReadWholeFile(Missing().c_str(), 100, out));
  EXPECT_FALSE(kvib::ReadWholeFile(Write("empty", "").c_str(), 100, out));
  EXPECT_FALSE(kvib::ReadWholeFile(Folder().c_str(), 100, out));
  EXPECT_FALSE(kvib::ReadWholeFile(Fifo().c_str(), 100, out));
  EXPECT_FALSE(kvib::ReadWholeFile(Link(path).c_str(), UINT64_MAX, out));  // never followed
  EXPECT_TRUE(out.empty());
}

TEST_F(UtilFiles, ReadPlistFileParsesBothEncodings) {
  EXPECT_EQ(NameOf(kvib::ReadPlistFile(Write("bin", SampleDict(true)).c_str())), "Tokyo");
  EXPECT_EQ(NameOf(kvib::ReadPlistFile(Write("xml", SampleDict(false)).c_str())), "Tokyo");
  EXPECT_EQ(kvib::ReadPlistFile(Missing().c_str()), nullptr);
  EXPECT_EQ(kvib::ReadPlistFile(Write("empty", "").c_str()), nullptr);
}

TEST(ParsePlist, GivesNullForWhatDoesNotParse) {
  const std::string binary = SampleDict(true);
  for (const std::string& bytes :
       {std::string(), std::string("not a plist at all"), std::string("<plist><dict><key>"),
        std::string("bplist00"), binary.substr(0, binary.size() / 2)}) {
    EXPECT_EQ(kvib::ParsePlist(bytes.data(), bytes.size()), nullptr) << bytes.size();
  }
  EXPECT_EQ(kvib::ParsePlist(nullptr, 10), nullptr);
}

TEST(DictString, StoresEmptyForNullAndReadsOnlyStrings) {
  PlistPtr dict(plist_new_dict());
  kvib::DictSetString(dict.get(), "null", static_cast<const char*>(nullptr));
  kvib::DictSetString(dict.get(), "text", std::string("value"));
  plist_dict_set_item(dict.get(), "number", plist_new_uint(5));

  plist_t stored = plist_dict_get_item(dict.get(), "null");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(plist_get_node_type(stored), PLIST_STRING);

  char* empty = kvib::DictGetString(dict.get(), "null");
  char* text = kvib::DictGetString(dict.get(), "text");
  EXPECT_STREQ(empty, "");
  EXPECT_STREQ(text, "value");
  free(empty);
  free(text);
  EXPECT_EQ(kvib::DictGetString(dict.get(), "number"), nullptr);
  EXPECT_EQ(kvib::DictGetString(dict.get(), "missing"), nullptr);
}

}  // namespace
