// Creation and deletion wrappers that carry the caller's source file and line,
// and the tracker that keeps a description of every registered, undeleted object.
//
// A source file that owns tracked item objects defines KV_TRACKED_DELETE before
// including this header; kvDELETE then unregisters the object too. Everywhere
// else kvDELETE only deletes and nulls.
//
// The tracker takes a lock, so every function here may be called from any
// thread.
#pragma once

#include <cstddef>

// Registers (isNew != 0) or unregisters `obj`; returns the live count after the
// change, or 0 when an object that was never registered is unregistered.
int KvTrackObject(const char* file, int line, const char* op, int isNew, const void* obj);

// Number of registered objects not yet deleted through the tracked kvDELETE.
long KvLeakCount();

// Prints the live count and each live description, lowest address first.
void KvDumpLeaks();

// Forgets every entry; for tests, which share one tracker per process.
void KvResetTracker();

// The description stored for `obj`, or nullptr; for tests. It stays valid
// until the entry of `obj` is replaced or removed.
const char* KvTrackedDescription(const void* obj);

void* KvMalloc(const char* file, int line, size_t size);
void KvFree(const char* file, int line, const void* p);
char* KvStrdup(const char* file, int line, const char* s);
void* KvCalloc(const char* file, int line, size_t count, size_t size);

template <typename T>
T* kvNEW(const char* file, int line, T* p) {
  KvTrackObject(file, line, "kvNEW", 1, p);
  return p;
}

template <typename T>
void kvDeleteUntracked(const char*, int, T*& p) {
  if (p == nullptr) return;
  delete p;
  p = nullptr;
}

template <typename T>
void kvDeleteTracked(const char* file, int line, T*& p) {
  if (p == nullptr) return;
  KvTrackObject(file, line, "kvDELETE", 0, p);
  delete p;
  p = nullptr;
}

template <typename T>
void kvDELETE_ARRAY(const char*, int, T*& p) {
  if (p == nullptr) return;
  delete[] p;
  p = nullptr;
}

#ifdef KV_TRACKED_DELETE
#define kvDELETE kvDeleteTracked
#else
#define kvDELETE kvDeleteUntracked
#endif
