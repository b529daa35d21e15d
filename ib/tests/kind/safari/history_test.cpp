// The Safari reader over fixture History.plist and Bookmarks.db files: the
// item dicts, the manifest walk, hostile property lists and unusable files.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kind/safari/history.h"
#include "kit/backup_kit.h"
#include "kit/hostile_plist.h"
#include "kit/plist_read.h"
#include "kit/safari_db.h"

namespace kvib {
namespace {

constexpr char kHome[] = "HomeDomain";
constexpr char kApp[] = "AppDomain-org.example.browser";
constexpr char kHistoryPath[] = "Library/Safari/History.plist";
constexpr char kBookmarksPath[] = "Library/Safari/Bookmarks.db";

using Rows = std::vector<std::map<std::string, std::string>>;

void AddHistory(kit::Backup& backup, const char* domain, const std::vector<kit::VisitedPage>& pages,
                kit::PlistFormat format = kit::PlistFormat::Binary) {
  backup.AddFile(domain, kHistoryPath, kit::EncodeHistoryPlist(pages, format));
}

void AddBookmarks(kit::Backup& backup, const char* domain, const std::vector<kit::BookmarkRow>& rows,
                  kit::Journal journal = kit::Journal::Rollback) {
  backup.AddDatabase(domain, kBookmarksPath, kit::BookmarksDatabaseSql(rows), journal);
}

// "type url" of each item, to follow where the items came from.
std::vector<std::string> Sources(const Rows& rows) {
  std::vector<std::string> sources;
  for (const auto& row : rows) sources.push_back(row.at("type") + " " + row.at("url"));
  return sources;
}

class SafariKind : public ::testing::Test {
 protected:
  kit::ScopedTimeZone zone_{"JST-9"};  // proves the UTC base of the visit times
  kit::BackupRoot root_;
  History history_;

  // GetData over the backup's manifest as it lies on disk; checks that the
  // result is an array.
  PlistPtr Query(const kit::Backup& backup) {
    Mbdb mbdb;
    EXPECT_TRUE(mbdb.Load(backup.folder().c_str()));
    PlistPtr result(history_.GetData(&mbdb, 0));
    EXPECT_NE(result, nullptr);
    if (result) {
      EXPECT_EQ(plist_get_node_type(result.get()), PLIST_ARRAY);
    }
    return result;
  }

  // Writes the manifest of the backup's records, then queries.
  PlistPtr Read(kit::Backup& backup) {
    backup.WriteManifest();
    return Query(backup);
  }
  Rows ReadRows(kit::Backup& backup) { return kit::DictRows(Read(backup).get()); }
};

TEST_F(SafariKind, ReadsVisitedPagesAlikeFromBinaryAndXml) {
  const std::vector<kit::VisitedPage> pages = {
      {"https://a.example/", "A page", "600000000.9", 3},
      {"http://b.example/x?q='1'", std::nullopt, "12.5", 1},
  };
  const Rows expected = {
      {{"url", "https://a.example/"}, {"type", "history"}, {"title", "A page"},
       {"lastVisitedDate", "2020-01-06 19:40:00"}, {"visitCount", "3"}},
      {{"url", "http://b.example/x?q='1'"}, {"type", "history"},
       {"lastVisitedDate", "2001-01-01 09:00:12"}, {"visitCount", "1"}},
  };
  std::map<kit::PlistFormat, std::string> texts;
  for (kit::PlistFormat format : {kit::PlistFormat::Binary, kit::PlistFormat::Xml}) {
    kit::Backup& backup = root_.AddBackup(format == kit::PlistFormat::Xml ? "xml" : "binary");
    AddHistory(backup, kHome, pages, format);
    PlistPtr result = Read(backup);
    EXPECT_EQ(kit::DictRows(result.get()), expected);
    // The url and type lead, the source's own entries follow in its order, "D" is skipped.
    EXPECT_EQ(kit::DictKeys(plist_array_get_item(result.get(), 0)),
              (std::vector<std::string>{"url", "type", "title", "lastVisitedDate", "visitCount"}));
    texts[format] = kit::PlistText(result.get());
  }
  EXPECT_EQ(texts[kit::PlistFormat::Xml], texts[kit::PlistFormat::Binary]);
}

TEST_F(SafariKind, TakesTheFirstEntryAsUrlAndOnlyTheKnownEntriesOfEachPage) {
  kit::Backup& backup = root_.AddBackup("hostile");
  backup.AddFile(kHome, kHistoryPath, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>WebHistoryDates</key><array>
  <string>not a page</string>
  <dict/>
  <array><string>u</string></array>
  <dict><key>title</key><string>first entry</string><key>lastVisitedDate</key><string>60.9</string></dict>
  <dict><key></key><integer>42</integer><key>lastVisitedDate</key><real>5.0</real>
    <key>visitCount</key><string>many</string><key>redirectURLs</key><array><string>x</string></array>
    <key>title</key><string>T</string></dict>
  <dict><key></key><string>u</string><key>lastVisitedDate</key><string>abc</string></dict>
</array></dict></plist>)");

  EXPECT_EQ(kit::PlistText(Read(backup).get()),
            "[{\"url\":\"first entry\",\"type\":\"history\",\"lastVisitedDate\":\"2001-01-01 09:01:00\"},"
            "{\"url\":42,\"type\":\"history\",\"visitCount\":\"many\",\"title\":\"T\"},"
            "{\"url\":\"u\",\"type\":\"history\",\"lastVisitedDate\":\"2001-01-01 09:00:00\"}]");
}

TEST_F(SafariKind, ReadsBookmarksWithAUsableUrlStampedWithTheTimeOfReading) {
  kit::Backup& backup = root_.AddBackup("bookmarks");
  AddBookmarks(backup, kHome,
               {{"Home", "http://www.example.com/"},
                {std::nullopt, "https://untitled.example/"},
                {"Folder", std::nullopt},
                {"Empty", ""},
                {"Placeholder", "NULL"},
                {"caf\xC3\xA9 \xFF", "file:///a'b"}});

  const std::string before = FormatNow();
  PlistPtr result = Read(backup);
  const std::string after = FormatNow();

  Rows rows = kit::DictRows(result.get());
  ASSERT_EQ(rows.size(), 3u);
  for (auto& row : rows) {
    EXPECT_LE(before, row["lastVisitedDate"]);
    EXPECT_LE(row["lastVisitedDate"], after);
    row.erase("lastVisitedDate");
  }
  const Rows expected = {
      {{"url", "http://www.example.com/"}, {"type", "bookmark"}, {"title", "Home"}, {"visitCount", "1"}},
      {{"url", "https://untitled.example/"}, {"type", "bookmark"}, {"title", ""}, {"visitCount", "1"}},
      {{"url", "file:///a'b"}, {"type", "bookmark"}, {"title", "caf\xC3\xA9 \xFF"}, {"visitCount", "1"}},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(result.get(), 0)),
            (std::vector<std::string>{"url", "type", "title", "lastVisitedDate", "visitCount"}));
}

TEST_F(SafariKind, ReadsTheFilesTheManifestWalkMeetsInManifestOrder) {
  enum What { kHistory, kBookmarks, kOther };
  struct Record {
    What what;
    const char* domain;
    const char* url;
  };
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::vector<std::string> sources;
  } cases[] = {
      {"neither", {{kOther, kHome, ""}}, {}},
      {"history only", {{kHistory, kHome, "h"}}, {"history h"}},
      {"history first", {{kHistory, kHome, "h"}, {kBookmarks, kHome, "b"}}, {"history h", "bookmark b"}},
      {"bookmarks first", {{kBookmarks, kHome, "b"}, {kHistory, kHome, "h"}}, {"bookmark b", "history h"}},
      {"one path, two domains", {{kHistory, kHome, "h1"}, {kHistory, kApp, "h2"}}, {"history h1", "history h2"}},
      {"three in a row", {{kHistory, kHome, "h"}, {kBookmarks, kHome, "b1"}, {kBookmarks, kApp, "b2"}},
       {"history h", "bookmark b1", "bookmark b2"}},
      {"ends after two", {{kHistory, kHome, "h1"}, {kBookmarks, kHome, "b"}, {kOther, kHome, ""}, {kHistory, kApp, "h2"}},
       {"history h1", "bookmark b"}},
      {"one is not enough to end",
       {{kOther, kHome, ""}, {kHistory, kHome, "h"}, {kOther, kHome, ""}, {kBookmarks, kHome, "b"}},
       {"history h", "bookmark b"}},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    int others = 0;
    for (const Record& r : c.records) {
      if (r.what == kHistory) AddHistory(backup, r.domain, {{r.url, "t", "0", 1}});
      if (r.what == kBookmarks) AddBookmarks(backup, r.domain, {{"t", r.url}});
      if (r.what == kOther) backup.AddFile(r.domain, "Library/Safari/Other" + std::to_string(++others), "x");
    }
    EXPECT_EQ(Sources(ReadRows(backup)), c.sources) << c.name;
  }
}

TEST_F(SafariKind, AnUnusableHistoryPlistAddsNothingAndBookmarksAreStillRead) {
  const std::string binary = kit::EncodeHistoryPlist({{"h", "t", "0", 1}}, kit::PlistFormat::Binary);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a plist", "<html>History</html>"},
      {"truncated binary", binary.substr(0, binary.size() / 2)},
      {"magic only", "bplist00"},
      {"root is an array", "<plist><array><string>x</string></array></plist>"},
      {"no page list", "<plist><dict><key>WebHistoryFileVersion</key><integer>1</integer></dict></plist>"},
      {"page list not an array", "<plist><dict><key>WebHistoryDates</key><dict/></dict></plist>"},
      // Deep enough that freeing the tree would overflow the stack, behind markup a tokenizer can misread.
      {"nested behind quoted '<'", kit::XmlPlistWithBlob(kit::XmlNestedArrays(200000, true))},
      {"nested behind a quoted '['", kit::XmlPlistWithBlob(kit::XmlNestedArrays(200000), kit::kXmlDoctypeQuotedBracket)},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    backup.AddFile(kHome, kHistoryPath, c.bytes);
    AddBookmarks(backup, kHome, {{"t", "b"}});
    EXPECT_EQ(Sources(ReadRows(backup)), std::vector<std::string>{"bookmark b"}) << c.name;
  }
}

TEST_F(SafariKind, AnUnusableBookmarksDbAddsNothingAndHistoryIsStillRead) {
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> addBookmarks;
  } cases[] = {
      {"record without file", [](kit::Backup& b) {
         kit::ManifestRecord record;
         record.domain = kHome;
         record.path = kBookmarksPath;
         b.AddRecord(record);
       }},
      {"not sqlite", [](kit::Backup& b) { b.AddFile(kHome, kBookmarksPath, "not a database"); }},
      {"no bookmarks table", [](kit::Backup& b) { b.AddDatabase(kHome, kBookmarksPath, "CREATE TABLE folders (id);"); }},
      {"other schema", [](kit::Backup& b) {
         b.AddDatabase(kHome, kBookmarksPath, "CREATE TABLE bookmarks (id, address); INSERT INTO bookmarks VALUES (1, 'b');");
       }},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    c.addBookmarks(backup);
    AddHistory(backup, kHome, {{"h", "t", "0", 1}});
    EXPECT_EQ(Sources(ReadRows(backup)), std::vector<std::string>{"history h"}) << c.name;
  }
}

TEST_F(SafariKind, ReadingLeavesTheBackupByteIdentical) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    kit::Backup& backup = root_.AddBackup(journal == kit::Journal::Wal ? "wal" : "rollback");
    AddHistory(backup, kHome, {{"h", "t", "0", 1}});
    AddBookmarks(backup, kHome, {{"t", "b"}}, journal);
    backup.WriteManifest();
    const std::string before = kit::TreeDigest(backup.folder());

    EXPECT_EQ(Sources(kit::DictRows(Query(backup).get())), (std::vector<std::string>{"history h", "bookmark b"}));
    EXPECT_EQ(kit::TreeDigest(backup.folder()), before);
  }
}

}  // namespace
}  // namespace kvib
