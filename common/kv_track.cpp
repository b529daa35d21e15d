// The leak tracker and the allocation wrappers that carry a source location.
#include "kv_track.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// What one registration recorded. The readers register an object per row,
// so the text is made only when someone asks for it.
struct Entry {
  const char* file;  // interned, so it outlives whatever the caller passed
  int line;
  const char* op;  // interned
  int isNew;
  std::string description;  // made on the first KvTrackedDescription
};

// One per deliverable, shared by every thread that creates or deletes items;
// each call holds `lock` for its whole work (uncontended but for two backup
// lists read at once, and short: one map change a registration).
struct LeakTracker {
  std::mutex lock;
  std::unordered_map<uintptr_t, Entry> live;
  // The few distinct source and operation texts, each kept once.
  std::unordered_map<std::string_view, std::unique_ptr<std::string>> names;
  long leakCount = 0;

  const char* Intern(const char* text) {
    auto found = names.find(text);
    if (found == names.end()) {
      auto owned = std::make_unique<std::string>(text);
      const std::string_view key = *owned;
      found = names.emplace(key, std::move(owned)).first;
    }
    return found->second->c_str();
  }

  void Clear() {
    live.clear();
    leakCount = 0;
  }
};

LeakTracker& Tracker() {
  static LeakTracker tracker;
  return tracker;
}

std::string Describe(const Entry& entry, uintptr_t address) {
  // 40 bytes beyond the path hold the separators, the line, "kvNEW", the flag
  // and a 64-bit hexadecimal address; snprintf cuts anything longer.
  std::vector<char> text(strlen(entry.file) + 40);
  snprintf(text.data(), text.size(), "%s:%d:%s:%d:%" PRIxPTR, entry.file, entry.line, entry.op, entry.isNew,
           address);
  return text.data();
}

}  // namespace

int KvTrackObject(const char* file, int line, const char* op, int isNew, const void* obj) {
  LeakTracker& tracker = Tracker();
  const std::lock_guard<std::mutex> hold(tracker.lock);
  const uintptr_t address = reinterpret_cast<uintptr_t>(obj);
  if (isNew != 0) {
    // A second registration of one address replaces the first's record.
    tracker.live.insert_or_assign(address, Entry{tracker.Intern(file), line, tracker.Intern(op), isNew, {}});
    ++tracker.leakCount;
  } else {
    if (tracker.live.erase(address) == 0) return 0;
    --tracker.leakCount;
  }
  return static_cast<int>(tracker.leakCount);
}

long KvLeakCount() {
  LeakTracker& tracker = Tracker();
  const std::lock_guard<std::mutex> hold(tracker.lock);
  return tracker.leakCount;
}

void KvDumpLeaks() {
  LeakTracker& tracker = Tracker();
  const std::lock_guard<std::mutex> hold(tracker.lock);
  printf("leak obj num %ld\n", tracker.leakCount);
  std::vector<uintptr_t> addresses;
  addresses.reserve(tracker.live.size());
  for (const auto& entry : tracker.live) addresses.push_back(entry.first);
  std::sort(addresses.begin(), addresses.end());
  for (uintptr_t address : addresses) puts(Describe(tracker.live.at(address), address).c_str());
}

void KvResetTracker() {
  LeakTracker& tracker = Tracker();
  const std::lock_guard<std::mutex> hold(tracker.lock);
  tracker.Clear();
}

const char* KvTrackedDescription(const void* obj) {
  LeakTracker& tracker = Tracker();
  const std::lock_guard<std::mutex> hold(tracker.lock);
  const uintptr_t address = reinterpret_cast<uintptr_t>(obj);
  auto it = tracker.live.find(address);
  if (it == tracker.live.end()) return nullptr;
  Entry& entry = it->second;
  if (entry.description.empty()) entry.description = Describe(entry, address);
  return entry.description.c_str();
}

void* KvMalloc(const char*, int, size_t size) { return malloc(size); }

void KvFree(const char*, int, const void* p) { free(const_cast<void*>(p)); }

char* KvStrdup(const char*, int, const char* s) { return strdup(s); }

void* KvCalloc(const char*, int, size_t count, size_t size) { return calloc(count, size); }
