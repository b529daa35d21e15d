// A stand-in for the backup reader's service: its QueryKind gives plists
// that the test builds, records the codes asked for, and can hold one kind
// until the test lets it go. One at a time; it replaces DomainIB's service
// for its lifetime.
#pragma once

#include <plist/plist.h>

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kv_ib.h"

namespace app {

class StandInService {
 public:
  StandInService();
  ~StandInService();
  StandInService(const StandInService&) = delete;
  StandInService& operator=(const StandInService&) = delete;

  // What QueryKind gives for `code`: a new plist each call; NULL without one.
  void SetResult(KindCode code, std::function<plist_t()> make);
  // QueryKind of `code` waits until Release.
  void HoldAt(KindCode code);
  void Release();
  // True once QueryKind has started on the held code.
  bool Holding() const;
  // Every code QueryKind was asked for, in order.
  std::vector<KindCode> Queried() const;

  // A backup entry for Devices made by hand.
  BackupEntry* entry() { return &entry_; }
  // ScanBackups gives entry() as the computer's one backup, of a device
  // named `name`; without this call it gives none.
  void ListEntry(std::string name);

 private:
  static plist_t QueryKind(BackupEntry* entry, KindCode code);
  static BackupEntry* ScanBackups();
  static void FreeBackups(BackupEntry* list);

  DataRecoveryService record_;
  DataRecoveryService* previous_;
  BackupEntry entry_{};
  std::string device_name_;
  bool listed_ = false;
  std::map<KindCode, std::function<plist_t()>> results_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::optional<KindCode> hold_;
  bool holding_ = false;
  bool release_ = false;
  std::vector<KindCode> queried_;
};

// Plist builders for results; each takes ownership of the nodes it is given.
plist_t Dict(std::initializer_list<std::pair<const char*, plist_t>> items);
plist_t Array(std::initializer_list<plist_t> items);
inline plist_t Str(const char* text) { return plist_new_string(text); }

}  // namespace app
