// The contacts reader: persons and their labelled values from the backed-up
// address book, and the name look-up by phone number or address.
#include "kind/contact/contact.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "kind/load_once.h"

namespace kvib {

const char* const Contact::kPersonQuery =
    "select rowid as record_id, (ifnull(First,'')||' '|| ifnull(Middle,'')|| ' ' || ifnull(Last,'')) as name,"
    "Organization,Department,Note,Birthday,JobTitle,Nickname,CreationDate from ABPerson";

const char* const Contact::kMultiValueQuery =
    "select  m.record_id, l.value as type,m.value from ABMultiValue m left join ABMultiValueLabel l on "
    "l.rowid=m.label;";

namespace {

constexpr char kAddressBookPath[] = "Library/AddressBook/AddressBook.sqlitedb";

enum PersonColumn { kRecordId, kName, kOrganization, kDepartment, kNote, kBirthday, kJobTitle, kNickname, kCreation };
enum ValueColumn { kValueRecordId, kLabel, kValue };

// The persons of one load, with the look-up that attaches their values.
struct PersonTable {
  std::vector<PersonPtr> persons;
  std::unordered_map<int64_t, Person*> byId;
};

// A system label is stored wrapped, as in "_$!<Mobile>!$_"; its bare name is
// the label. A custom label stays as stored.
std::string CleanLabel(const char* text) {
  if (text == nullptr) return std::string();
  const std::string_view label(text);
  constexpr std::string_view kOpen = "_$!<";
  const size_t open = label.find(kOpen);
  if (open == std::string_view::npos) return std::string(label);
  const std::string_view rest = label.substr(open + kOpen.size());
  return std::string(rest.substr(0, rest.find(">!$_")));
}

// A number written with dashes loses them; anything else stays as stored.
std::string CleanValue(const char* text) {
  if (text == nullptr) return std::string();
  if (IsDigitsOr(text, '-')) return SplitJoin(text, "-", nullptr);
  return std::string(text);
}

void PersonRowCallback(PersonTable& table, const Row& row) {
  PersonPtr owned = NewItem<Person>();
  Person* person = owned.get();
  person->id = row.Integer(kRecordId).value_or(0);
  person->name = SplitJoin(row.Text(kName), " ", " ");
  person->organization = row.String(kOrganization);
  person->department = row.String(kDepartment);
  person->note = row.String(kNote);
  person->birthday = row.String(kBirthday);
  person->jobTitle = row.String(kJobTitle);
  person->nickName = row.String(kNickname);
  const char* creation = row.Text(kCreation);
  if (creation != nullptr && *creation != '\0') person->creationDate = FormatAppleTime(*ParseInteger(creation));
  table.persons.push_back(std::move(owned));
  // Row ids are unique in a table; should a row id still repeat, its values
  // go to the first person of that id.
  table.byId.emplace(person->id, person);
}

void MultiValueRowCallback(const PersonTable& table, const Row& row) {
  const std::optional<int64_t> id = row.Integer(kValueRecordId);
  if (!id) return;
  const auto found = table.byId.find(*id);
  if (found == table.byId.end()) return;
  found->second->properties.emplace_back(CleanLabel(row.Text(kLabel)), CleanValue(row.Text(kValue)));
}

}  // namespace

Contact::Contact() = default;

Contact::~Contact() = default;

plist_t Contact::GetData(Mbdb* mbdb, int /*flag*/) {
  plist_t result = LoadOnce(
      persons_, mbdb, kAddressBookPath, [this](const std::string& path) { LoadContacts(path); },
      [this] { return BuildPlist(); });
  // Out of memory part-way: no persons rather than some of them.
  return result != nullptr ? result : plist_new_array();
}

const char* Contact::FindNameByPhone(Mbdb* mbdb, const char* phone) {
  if (phone == nullptr || *phone == '\0') return nullptr;
  if (persons_.empty() && !roundTried_) {
    roundTried_ = true;
    try {
      Load(mbdb);
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  const auto found = personByValue_.find(phone);
  return found == personByValue_.end() ? nullptr : KvCheck(found->second)->name.c_str();
}

void Contact::BeginLookups() { roundTried_ = false; }

void Contact::Load(Mbdb* mbdb) {
  const std::string path = FindSourceFile(mbdb, kAddressBookPath);
  if (!path.empty()) LoadContacts(path);
}

void Contact::LoadContacts(const std::string& path) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  PersonTable table;
  if (RunQuery(db.get(), kPersonQuery, [&table](const Row& row) { PersonRowCallback(table, row); })) {
    RunQuery(db.get(), kMultiValueQuery, [&table](const Row& row) { MultiValueRowCallback(table, row); });
  }
  std::stable_sort(table.persons.begin(), table.persons.end(),
                   [](const PersonPtr& a, const PersonPtr& b) { return a->id < b->id; });
  // Built apart and swapped in, so that a failure leaves the Contact as it was.
  std::unordered_map<std::string_view, const Person*> byValue;
  for (const PersonPtr& person : table.persons) {
    for (const auto& property : person->properties) {
      if (!property.second.empty()) byValue.emplace(property.second, person.get());
    }
  }
  persons_.swap(table.persons);
  personByValue_.swap(byValue);
}

plist_t Contact::BuildPlist() const {
  PlistPtr result(plist_new_array());
  for (const PersonPtr& entry : persons_) {
    const Person* person = KvCheck(entry.get());
    plist_t dict = plist_new_dict();
    plist_array_append_item(result.get(), dict);
    plist_dict_set_item(dict, "id", plist_new_uint(static_cast<uint64_t>(person->id)));
    DictSetString(dict, "name", person->name);
    DictSetString(dict, "organization", person->organization);
    DictSetString(dict, "department", person->department);
    DictSetString(dict, "note", person->note);
    DictSetString(dict, "birthday", person->birthday);
    DictSetString(dict, "jobTitle", person->jobTitle);
    DictSetString(dict, "nickName", person->nickName);
    DictSetString(dict, "creationDate", person->creationDate);
    // [label, value] pairs in an array: a dict would lose repeated labels.
    plist_t properties = plist_new_array();
    plist_dict_set_item(dict, "properties", properties);
    for (const auto& [label, value] : person->properties) {
      plist_t pair = plist_new_array();
      plist_array_append_item(properties, pair);
      plist_array_append_item(pair, plist_new_string(label.c_str()));
      plist_array_append_item(pair, plist_new_string(value.c_str()));
    }
  }
  return result.release();
}

}  // namespace kvib
