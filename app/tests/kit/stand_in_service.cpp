// StandInService: a three-function service record backed by test data.
#include "apptest/stand_in_service.h"

#include <chrono>
#include <utility>

#include "domain/domain_ib.h"

namespace app {
namespace {

StandInService* current = nullptr;

// A scan that a test forgets to release must not hang the run.
constexpr auto kHoldLimit = std::chrono::seconds(30);

}  // namespace

StandInService::StandInService()
    : record_{&StandInService::ScanBackups, &StandInService::FreeBackups, &StandInService::QueryKind},
      previous_(DomainIB::Service()) {
  current = this;
  DomainIB::SetService(&record_);
}

StandInService::~StandInService() {
  Release();
  DomainIB::SetService(previous_);
  current = nullptr;
}

void StandInService::SetResult(KindCode code, std::function<plist_t()> make) { results_[code] = std::move(make); }

void StandInService::ListEntry(std::string name) {
  device_name_ = std::move(name);
  entry_.deviceName = device_name_.data();
  listed_ = true;
}

void StandInService::HoldAt(KindCode code) { hold_ = code; }

void StandInService::Release() {
  std::lock_guard<std::mutex> lock(mutex_);
  release_ = true;
  released_.notify_all();
}

bool StandInService::Holding() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return holding_;
}

std::vector<KindCode> StandInService::Queried() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queried_;
}

plist_t StandInService::QueryKind(BackupEntry*, KindCode code) {
  StandInService& self = *current;
  {
    std::unique_lock<std::mutex> lock(self.mutex_);
    self.queried_.push_back(code);
    if (self.hold_ == code) {
      self.holding_ = true;
      self.released_.wait_for(lock, kHoldLimit, [&self] { return self.release_; });
    }
  }
  auto found = self.results_.find(code);
  return found == self.results_.end() ? nullptr : found->second();
}

BackupEntry* StandInService::ScanBackups() { return current->listed_ ? &current->entry_ : nullptr; }

void StandInService::FreeBackups(BackupEntry*) {}

plist_t Dict(std::initializer_list<std::pair<const char*, plist_t>> items) {
  plist_t dict = plist_new_dict();
  for (const auto& [key, node] : items) plist_dict_set_item(dict, key, node);
  return dict;
}

plist_t Array(std::initializer_list<plist_t> items) {
  plist_t array = plist_new_array();
  for (plist_t item : items) plist_array_append_item(array, item);
  return array;
}

}  // namespace app
