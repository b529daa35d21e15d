// The leak tracker and the allocation wrappers that carry a source location.
#include "kv_track.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

struct LeakTracker {
  std::map<uintptr_t, char*> leakMap;
  long leakCount = 0;

  ~LeakTracker() { Clear(); }

  void Clear() {
    for (auto& entry : leakMap) free(entry.second);
    leakMap.clear();
    leakCount = 0;
  }
};

LeakTracker& Tracker() {
  static LeakTracker tracker;
  return tracker;
}

char* Describe(const char* file, int line, const char* op, int isNew, uintptr_t address) {
  // 40 bytes beyond the path hold the separators, the line, "kvNEW", the flag
  // and a 64-bit hexadecimal address; snprintf cuts anything longer.
  const size_t size = strlen(file) + 40;
  char* text = static_cast<char*>(calloc(1, size));
  if (text != nullptr) {
    snprintf(text, size, "%s:%d:%s:%d:%" PRIxPTR, file, line, op, isNew, address);
  }
  return text;
}

}  // namespace

int KvTrackObject(const char* file, int line, const char* op, int isNew, const void* obj) {
  LeakTracker& tracker = Tracker();
  const uintptr_t address = reinterpret_cast<uintptr_t>(obj);
  char*& text = tracker.leakMap[address];
  if (isNew != 0) {
    free(text);  // a replaced description would otherwise be lost
    text = Describe(file, line, op, isNew, address);
    ++tracker.leakCount;
  } else {
    if (text == nullptr) return 0;
    free(text);
    text = nullptr;
    --tracker.leakCount;
  }
  return static_cast<int>(tracker.leakCount);
}

long KvLeakCount() { return Tracker().leakCount; }

void KvDumpLeaks() {
  LeakTracker& tracker = Tracker();
  printf("leak obj num %ld\n", tracker.leakCount);
  for (const auto& entry : tracker.leakMap) {
    if (entry.second != nullptr) puts(entry.second);
  }
}

void KvResetTracker() { Tracker().Clear(); }

const char* KvTrackedDescription(const void* obj) {
  const auto& map = Tracker().leakMap;
  auto it = map.find(reinterpret_cast<uintptr_t>(obj));
  return it == map.end() ? nullptr : it->second;
}

void* KvMalloc(const char*, int, size_t size) { return malloc(size); }

void KvFree(const char*, int, const void* p) { free(const_cast<void*>(p)); }

char* KvStrdup(const char*, int, const char* s) { return strdup(s); }

void* KvCalloc(const char*, int, size_t count, size_t size) { return calloc(count, size); }
