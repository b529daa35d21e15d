// The texts that a backup's Info.plist gives its entry, in both plist formats
// and for every way the file can be missing or wrong.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"

namespace {

using Text = std::optional<std::string>;

struct InfoTexts {
  Text deviceName;
  Text lastBackupDate;
  Text serialNumber;
  bool operator==(const InfoTexts& other) const {
    return deviceName == other.deviceName && lastBackupDate == other.lastBackupDate &&
           serialNumber == other.serialNumber;
  }
};

void PrintTo(const InfoTexts& texts, std::ostream* out) {
  auto show = [](const Text& t) { return t ? "\"" + *t + "\"" : std::string("NULL"); };
  *out << "{" << show(texts.deviceName) << ", " << show(texts.lastBackupDate) << ", "
       << show(texts.serialNumber) << "}";
}

Text TakeText(char*& text) {
  Text result;
  if (text != nullptr) result = text;
  free(text);
  text = nullptr;
  return result;
}

InfoTexts ReadInfoOf(const kit::Backup& backup) {
  std::string folder = backup.folder();
  BackupEntry entry = {};
  entry.folder = folder.data();
  kvib::ReadBackupInfo(&entry);
  return {TakeText(entry.deviceName), TakeText(entry.lastBackupDate), TakeText(entry.serialNumber)};
}

std::string XmlPlist(const std::string& root) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         root + "\n</plist>\n";
}

std::string Truncated(const std::string& text, size_t cut) { return text.substr(0, text.size() - cut); }

const char kSerialXml[] = "<key>Serial Number</key><string>SN-42</string>";
const char kDateXml[] = "<key>Last Backup Date</key><date>2023-11-14T22:13:20Z</date>";
const char kNameXml[] = "<key>Device Name</key><string>Bo's iPad</string>";
const char kEpochText[] = "1970-01-01 09:00:00";
const char kDateText[] = "2023-11-15 07:13:20";

TEST(ReadBackupInfo, GivesTheSameEntryForXmlAndBinary) {
  kit::ScopedTimeZone zone("JST-9");
  struct Case {
    kit::PlistFormat format;
    int64_t unix;
    const char* expected;
  };
  const Case cases[] = {
      {kit::PlistFormat::Xml, 1700000000, kDateText},
      {kit::PlistFormat::Binary, 1700000000, kDateText},
      // Before 2001, so libplist's own seconds are negative.
      {kit::PlistFormat::Xml, 946684799, "2000-01-01 08:59:59"},
      {kit::PlistFormat::Binary, 946684799, "2000-01-01 08:59:59"},
  };
  for (const Case& c : cases) {
    kit::BackupRoot root;
    kit::Backup& backup = root.AddBackup("b");
    kit::InfoPlist info;
    info.deviceName = "Ålice’s iPhone";
    info.serialNumber = "F2LXK0ABCDEF";
    info.lastBackupUnix = c.unix;
    info.extra["Product Type"] = "iPhone5,2";
    backup.WriteInfo(info, c.format);
    EXPECT_EQ(ReadInfoOf(backup), (InfoTexts{"Ålice’s iPhone", c.expected, "F2LXK0ABCDEF"}))
        << (c.format == kit::PlistFormat::Xml ? "xml " : "binary ") << c.unix;
  }
}

TEST(ReadBackupInfo, ShrinksTheEntryForEveryFaultOfTheFile) {
  kit::ScopedTimeZone zone("JST-9");
  struct Case {
    const char* label;
    std::function<void(kit::Backup&)> write;
    InfoTexts expected;
  };
  auto raw = [](std::string bytes) { return [bytes](kit::Backup& b) { b.WriteRaw("Info.plist", bytes); }; };
  auto dict = [&](const std::string& body) { return raw(XmlPlist("<dict>" + body + "</dict>")); };
  const Case cases[] = {
      {"missing", [](kit::Backup&) {}, {}},
      {"empty", raw(""), {}},
      {"a folder in its place",
       [](kit::Backup& b) { std::filesystem::create_directory(b.folder() + "Info.plist"); },
       {}},
      {"not a plist", raw("this is not a property list"), {{}, kEpochText, {}}},
      {"truncated XML", raw(Truncated(XmlPlist(std::string("<dict>") + kNameXml + "</dict>"), 20)), {{}, kEpochText, {}}},
      {"truncated binary", raw(std::string("bplist00\xd1\x01\x02", 11)), {{}, kEpochText, {}}},
      {"no serial number", dict(std::string(kNameXml) + kDateXml), {"Bo's iPad", kDateText, {}}},
      {"no date", dict(std::string(kNameXml) + kSerialXml), {"Bo's iPad", kEpochText, "SN-42"}},
      {"name not a string",
       dict(std::string("<key>Device Name</key><integer>7</integer>") + kDateXml + kSerialXml),
       {{}, kDateText, "SN-42"}},
      {"serial not a string",
       dict(std::string(kNameXml) + kDateXml + "<key>Serial Number</key><data>AAEC</data>"),
       {"Bo's iPad", kDateText, {}}},
      {"date not a date",
       dict(std::string(kNameXml) + "<key>Last Backup Date</key><string>2023-11-14T22:13:20Z</string>" +
            kSerialXml),
       {"Bo's iPad", kEpochText, "SN-42"}},
      {"root an array",
       raw(XmlPlist(std::string("<array><dict>") + kNameXml + kDateXml + kSerialXml + "</dict></array>")),
       {{}, kEpochText, {}}},
  };
  for (const Case& c : cases) {
    kit::BackupRoot root;
    kit::Backup& backup = root.AddBackup("b");
    c.write(backup);
    EXPECT_EQ(ReadInfoOf(backup), c.expected) << c.label;
  }
}

}  // namespace
