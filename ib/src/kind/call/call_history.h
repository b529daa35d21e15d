// Reader of the call log: every call of the backup, kept for the entry's
// life, with the names the log lacks taken from the address book.
#pragma once

#include <plist/plist.h>

#include <string>
#include <vector>

#include "kind/call/call.h"
#include "kind/kind.h"

namespace kvib {

class Contact;

class CallHistory : public Kind {
 public:
  // The statement the reader runs.
  static const char* const kCallQuery;

  CallHistory() = default;
  ~CallHistory() override = default;
  CallHistory(const CallHistory&) = delete;
  CallHistory& operator=(const CallHistory&) = delete;

  // The address book that names the callers; not owned.
  void SetContact(Contact* contacts) { contacts_ = contacts; }

  // Every call in the order the log gives them; NULL when there is none.
  // The log is read until it has yielded calls, then kept.
  plist_t GetData(Mbdb* mbdb, int flag) override;

 private:
  void LoadCalls(const std::string& path);
  void FillNames();
  plist_t BuildPlist() const;

  std::vector<CallPtr> calls_;
  Mbdb* manifest_ = nullptr;  // of the last load; not owned
  Contact* contacts_ = nullptr;
};

}  // namespace kvib
