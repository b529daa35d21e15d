// A backup with a messages database, read through a fresh messages reader,
// and the views of its result that the messages tests compare.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kind/contact/contact.h"
#include "kind/sms/sms.h"
#include "kit/backup_kit.h"
#include "kit/plist_read.h"
#include "kit/sms_db.h"
#include "mbdb/mbdb.h"
#include "written_manifest.h"

namespace kvib {

using Rows = std::vector<std::map<std::string, std::string>>;

class SmsTest : public ::testing::Test {
 protected:
  SmsTest() { sms_.SetContact(&contacts_); }

  // The manifest of every file added so far.
  std::unique_ptr<Mbdb> LoadManifest() { return LoadWrittenManifest(backup_); }

  // Adds `db_` to the backup and reads the messages kind once.
  PlistPtr ReadDb(kit::Journal journal = kit::Journal::Rollback) {
    db_.AddTo(backup_, journal);
    return Read();
  }

  // Reads the messages kind of the backup as it stands.
  PlistPtr Read() {
    std::unique_ptr<Mbdb> mbdb = LoadManifest();
    return PlistPtr(sms_.GetData(mbdb.get(), 0));
  }

  // The chat dict at `index` of a result.
  static plist_t ChatAt(const PlistPtr& result, uint32_t index) {
    return plist_array_get_item(result.get(), index);
  }

  // The message dicts of a chat; none when it has no "message" key.
  static Rows MessagesOf(plist_t chat) { return kit::DictRows(plist_dict_get_item(chat, "message")); }

  static std::vector<std::string> TextsOf(plist_t chat) {
    std::vector<std::string> texts;
    for (const auto& message : MessagesOf(chat)) texts.push_back(message.at("text"));
    return texts;
  }

  // Apple seconds read back in TZ JST-9, nine hours ahead of UTC.
  kit::ScopedTimeZone zone_{"JST-9"};
  kit::BackupRoot root_;
  kit::Backup& backup_ = root_.AddBackup("backup");
  kit::SmsDb db_;
  Contact contacts_;
  Sms sms_;
};

}  // namespace kvib
