// Builder of a device's call log (call_history.db): one row per call, as SQL
// text for Backup::AddDatabase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the call log.
extern const char kCallDomain[];
extern const char kCallPath[];

// Call types of the flags column.
constexpr int64_t kIncomingCall = 4;
constexpr int64_t kOutgoingCall = 5;

// One row of the call table; an unset value is written as NULL.
struct CallRow {
  std::optional<std::string> address = "+15555550100";
  std::optional<int64_t> date = 1300000000;  // Unix seconds
  std::optional<int64_t> duration = 60;      // seconds
  std::optional<int64_t> flags = kIncomingCall;
  std::optional<std::string> name;
  std::optional<std::string> countryCode = "310";
  std::optional<std::string> networkCode = "410";
};

class CallDb {
 public:
  // Returns the new call's ROWID: 1, 2, ... in the order added.
  int64_t AddCall(const CallRow& call = {});

  // The schema and every row, inserted in one transaction.
  std::string Sql() const;

  // Adds the database to `backup` under kCallDomain and kCallPath; returns
  // the file's full path.
  std::string AddTo(Backup& backup, Journal journal = Journal::Rollback) const;

 private:
  std::vector<std::string> calls_;  // each row as its VALUES tuple
};

}  // namespace kit
