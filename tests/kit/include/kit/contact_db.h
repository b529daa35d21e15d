// Builder of a device's address book (AddressBook.sqlitedb): persons and
// their labelled values, as SQL text for Backup::AddDatabase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the address book.
extern const char kContactDomain[];
extern const char kContactPath[];

// Property codes of ABMultiValue.
constexpr int64_t kPhoneProperty = 3;
constexpr int64_t kEmailProperty = 4;

// One ABPerson row; an unset value is written as NULL.
struct ContactPerson {
  std::optional<std::string> first = "Ann";
  std::optional<std::string> middle;
  std::optional<std::string> last = "Lee";
  std::optional<std::string> organization;
  std::optional<std::string> department;
  std::optional<std::string> note;
  std::optional<std::string> birthday;
  std::optional<std::string> jobTitle;
  std::optional<std::string> nickname;
  // The column's text, stored through its INTEGER affinity: "12345" becomes
  // the number the device writes (Apple seconds), "" stays an empty text.
  std::optional<std::string> creationDate;
};

class ContactDb {
 public:
  // Returns the new person's ROWID: 1, 2, ... in the order added.
  int64_t AddPerson(const ContactPerson& person = {});
  // A value of person `recordId` (which need not exist). A label is stored
  // once in ABMultiValueLabel and referred to by its row id; nullopt leaves
  // the value without label.
  void AddValue(int64_t recordId, const std::optional<std::string>& label, const std::optional<std::string>& value,
                int64_t property = kPhoneProperty);

  // The schema and every row, inserted in one transaction.
  std::string Sql() const;

  // Adds the database to `backup` under kContactDomain and kContactPath;
  // returns the file's full path.
  std::string AddTo(Backup& backup, Journal journal = Journal::Rollback) const;

 private:
  int64_t LabelId(const std::string& label);

  // Each row as its VALUES tuple.
  std::vector<std::string> persons_;
  std::vector<std::string> values_;
  std::vector<std::string> labels_;  // the label texts, row id = index + 1
  std::unordered_map<std::string, int64_t> labelIds_;
};

}  // namespace kit
