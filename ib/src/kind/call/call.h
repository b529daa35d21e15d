// One row of the call log as the call-history reader keeps it.
#pragma once

#include <memory>
#include <string>

#include "kv_base.h"

namespace kvib {

class Call : public KvBase {
 public:
  std::string name;
  std::string address;
  std::string date;
  std::string type;
  std::string duration;
  std::string country_code;
  std::string network_code;
};

// Deletes a call through the tracked kvDELETE, so it leaves the tracker.
struct CallDelete {
  void operator()(Call* call) const;
};
using CallPtr = std::unique_ptr<Call, CallDelete>;

}  // namespace kvib
