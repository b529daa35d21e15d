// One address-book entry as the contacts reader keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kind/item_ptr.h"
#include "kv_base.h"

namespace kvib {

class Person : public KvBase {
 public:
  static constexpr ItemSite kSite{"src/kind/contact/contact", 58, 86, Tracking::kTracked};

  int64_t id = 0;  // the ABPerson row id
  std::string name;
  std::string organization;
  std::string department;
  std::string note;
  std::string birthday;  // as stored
  std::string jobTitle;
  std::string nickName;
  std::string creationDate;  // a date text, or empty
  // (label, value) of each labelled value, in query order; labels repeat.
  std::vector<std::pair<std::string, std::string>> properties;
};

using PersonPtr = ItemPtr<Person>;

}  // namespace kvib
