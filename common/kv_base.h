// Tracked objects: a base class that lets a stale or never-built object be
// recognised before its fields are used, and the check that stops the process
// on the spot when one is.
#pragma once

#include <cstdint>

class KvBase {
 public:
  KvBase() : self_(this), check_(reinterpret_cast<uintptr_t>(this)) {}
  KvBase(const KvBase&) : KvBase() {}
  KvBase& operator=(const KvBase&) { return *this; }  // the stamps belong to the address
  virtual ~KvBase() { self_ = nullptr; }

  bool KvIsValid() const { return check_ == reinterpret_cast<uintptr_t>(self_); }

 private:
  KvBase* self_;
  uint64_t check_;
};

// Stop the process at once, without a message, so a debugger halts right here.
[[noreturn]] void KvFault();
[[noreturn]] void KvFailInvalid();
[[noreturn]] void KvFailNull();

// Returns `p` when it points to a live KvBase object; otherwise never returns.
template <typename T>
T* KvCheck(T* p) {
  if (p == nullptr) KvFailNull();
  if (!static_cast<const KvBase*>(p)->KvIsValid()) KvFailInvalid();
  return p;
}
