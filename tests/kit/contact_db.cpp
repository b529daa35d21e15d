// The address-book builder: the device's schema, as far as the reader uses
// it plus a few columns it does not, and rows as multi-row INSERT text.
#include "kit/contact_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kContactDomain[] = "HomeDomain";
const char kContactPath[] = "Library/AddressBook/AddressBook.sqlitedb";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE ABPerson (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, First TEXT, Last TEXT, Middle TEXT,"
    " FirstPhonetic TEXT, MiddlePhonetic TEXT, LastPhonetic TEXT, Organization TEXT, Department TEXT,"
    " Note TEXT, Kind INTEGER, Birthday TEXT, JobTitle TEXT, Nickname TEXT, Prefix TEXT, Suffix TEXT,"
    " FirstSort TEXT, LastSort TEXT, CreationDate INTEGER, ModificationDate INTEGER);\n"
    "CREATE TABLE ABMultiValue (UID INTEGER PRIMARY KEY, record_id INTEGER, property INTEGER,"
    " identifier INTEGER, label INTEGER, value TEXT, guid TEXT);\n"
    "CREATE TABLE ABMultiValueLabel (value TEXT, UNIQUE(value));\n"
    "CREATE INDEX ABMultiValueRecordIDIndex ON ABMultiValue(record_id);\n";

std::string Literal(int64_t number) { return SqlLiteral(std::optional<int64_t>(number)); }

}  // namespace

int64_t ContactDb::AddPerson(const ContactPerson& person) {
  const int64_t id = static_cast<int64_t>(persons_.size()) + 1;
  persons_.push_back(SqlRow({Literal(id), SqlLiteral(person.first), SqlLiteral(person.middle),
                             SqlLiteral(person.last), SqlLiteral(person.organization), SqlLiteral(person.department),
                             SqlLiteral(person.note), "0", SqlLiteral(person.birthday), SqlLiteral(person.jobTitle),
                             SqlLiteral(person.nickname), SqlLiteral(person.creationDate),
                             SqlLiteral(person.creationDate)}));
  return id;
}

int64_t ContactDb::LabelId(const std::string& label) {
  const auto [it, added] = labelIds_.try_emplace(label, static_cast<int64_t>(labels_.size()) + 1);
  if (added) labels_.push_back(label);
  return it->second;
}

void ContactDb::AddValue(int64_t recordId, const std::optional<std::string>& label,
                         const std::optional<std::string>& value, int64_t property) {
  const std::optional<int64_t> labelId = label ? std::optional<int64_t>(LabelId(*label)) : std::nullopt;
  values_.push_back(SqlRow({Literal(recordId), Literal(property), SqlLiteral(labelId), SqlLiteral(value)}));
}

std::string ContactDb::Sql() const {
  std::vector<std::string> labels;
  labels.reserve(labels_.size());
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels.push_back(SqlRow({Literal(static_cast<int64_t>(i) + 1), SqlLiteral(labels_[i])}));
  }
  std::string rows;
  AppendInserts(rows, "INSERT INTO ABMultiValueLabel (rowid, value)", labels);
  AppendInserts(rows,
                "INSERT INTO ABPerson (ROWID, First, Middle, Last, Organization, Department, Note, Kind, Birthday,"
                " JobTitle, Nickname, CreationDate, ModificationDate)",
                persons_);
  AppendInserts(rows, "INSERT INTO ABMultiValue (record_id, property, label, value)", values_);
  return InTransaction(kSchema, rows);
}

std::string ContactDb::AddTo(Backup& backup, Journal journal) const {
  return backup.AddDatabase(kContactDomain, kContactPath, Sql(), journal);
}

}  // namespace kit
