// The call-history reader: the calls of the backed-up call_history.db.
#include "kind/call/call_history.h"

#include <optional>
#include <utility>

#include "kind/contact/contact.h"
#include "kind/load_once.h"

namespace kvib {

const char* const CallHistory::kCallQuery =
    "select name,address,date,flags,duration,country_code,network_code from call";

namespace {

constexpr char kCallHistoryPath[] = "Library/CallHistory/call_history.db";

enum CallColumn { kName, kAddress, kDate, kFlags, kDuration, kCountryCode, kNetworkCode };

constexpr int64_t kIncoming = 4;
constexpr int64_t kOutgoing = 5;

const char* CallType(std::optional<int64_t> flags) {
  if (flags == kIncoming) return "Incoming";
  if (flags == kOutgoing) return "Outgoing";
  return "Unknown";
}

void CallRowCallback(std::vector<CallPtr>& calls, const Row& row) {
  CallPtr owned = NewItem<Call>();
  Call* call = owned.get();
  call->name = row.String(kName);
  call->address = row.String(kAddress);
  const std::optional<int64_t> date = row.Integer(kDate);
  if (date) call->date = FormatUnixTime(*date);
  call->type = CallType(row.Integer(kFlags));
  call->duration = FormatDuration(row.Integer(kDuration).value_or(0));
  call->country_code = row.String(kCountryCode);
  call->network_code = row.String(kNetworkCode);
  calls.push_back(std::move(owned));
}

}  // namespace

plist_t CallHistory::GetData(Mbdb* mbdb, int /*flag*/) {
  return LoadOnce(
      calls_, mbdb, kCallHistoryPath,
      [this, mbdb](const std::string& path) {
        manifest_ = mbdb;
        LoadCalls(path);
      },
      [this] { return BuildPlist(); });
}

void CallHistory::LoadCalls(const std::string& path) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  const bool complete = RunQuery(db.get(), kCallQuery, [this](const Row& row) { CallRowCallback(calls_, row); });
  db.reset();
  if (complete) FillNames();
}

void CallHistory::FillNames() {
  if (contacts_ == nullptr) return;
  Contact* contacts = KvCheck(contacts_);
  contacts->BeginLookups();
  for (const CallPtr& entry : calls_) {
    Call* call = KvCheck(entry.get());
    if (!call->name.empty()) continue;
    const char* name = contacts->FindNameByPhone(manifest_, call->address.c_str());
    if (name != nullptr) call->name = name;
  }
}

plist_t CallHistory::BuildPlist() const {
  if (calls_.empty()) return nullptr;
  PlistPtr result(plist_new_array());
  for (const CallPtr& entry : calls_) {
    const Call* call = KvCheck(entry.get());
    plist_t dict = plist_new_dict();
    plist_array_append_item(result.get(), dict);
    DictSetString(dict, "name", call->name);
    DictSetString(dict, "address", call->address);
    DictSetString(dict, "date", call->date);
    DictSetString(dict, "type", call->type);
    DictSetString(dict, "duration", call->duration);
    DictSetString(dict, "country_code", call->country_code);
    DictSetString(dict, "network_code", call->network_code);
  }
  return result.release();
}

}  // namespace kvib
