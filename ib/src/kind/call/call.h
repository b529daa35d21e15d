// One row of the call log as the call-history reader keeps it.
#pragma once

#include <string>

#include "kind/item_ptr.h"
#include "kv_base.h"

namespace kvib {

class Call : public KvBase {
 public:
  static constexpr ItemSite kSite{"src/kind/call/call_history", 43, 35, Tracking::kTracked};

  std::string name;
  std::string address;
  std::string date;
  std::string type;
  std::string duration;
  std::string country_code;
  std::string network_code;
};

using CallPtr = ItemPtr<Call>;

}  // namespace kvib
