// Reader of the address book: the persons of the backup with their labelled
// values, and the name look-up that the call and message readers share.
#pragma once

#include <plist/plist.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kind/contact/person.h"
#include "kind/kind.h"

namespace kvib {

class Contact : public Kind {
 public:
  // The two statements the reader runs, in this order.
  static const char* const kPersonQuery;
  static const char* const kMultiValueQuery;

  Contact();
  ~Contact() override;
  Contact(const Contact&) = delete;
  Contact& operator=(const Contact&) = delete;

  // Every person in ascending record id; always an array.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  // The name of the first person, in ascending record id, who holds a value
  // equal to `phone` byte for byte; NULL when none does or `phone` is NULL or
  // empty. The text stays valid while the Contact lives.
  const char* FindNameByPhone(Mbdb* mbdb, const char* phone);

  // Starts a round of look-ups (one GetData of calls or messages): while the
  // address book yields no person, a round tries to read it at most once.
  void BeginLookups();

 private:
  void Load(Mbdb* mbdb);
  void LoadContacts(const std::string& path);
  plist_t BuildPlist() const;

  std::vector<PersonPtr> persons_;  // ascending record id
  // Each non-empty value to the first person, in that order, who holds it.
  // The keys view the persons' own strings, which stay put once loaded.
  std::unordered_map<std::string_view, const Person*> personByValue_;
  // Whether the current round of look-ups has tried to read the address book.
  bool roundTried_ = false;
};

}  // namespace kvib
