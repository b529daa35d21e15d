// The object graph of a binary property list, walked the way libplist expands
// it, so that a file nesting too deep, or sharing its objects into a tree far
// larger than the objects it holds, is refused before libplist builds anything.
//
// libplist builds one node per reference and copies a string or data object
// for every reference to it. So the expansion is held to what the file really
// holds: at most one node per object reachable from the top and per
// reference of those objects (a container referred to more than once is
// expanded each time and counts each time), and copied bytes within a few
// times the file's size. Objects that nothing refers to, such as padding,
// count for nothing.
#include <cstdint>
#include <vector>

#include "util/plist_guard.h"

namespace kvib {
namespace {

constexpr size_t kHeaderBytes = 8;  // "bplist00"
constexpr size_t kTrailerBytes = 32;
constexpr unsigned kIntType = 0x1;
constexpr unsigned kDataType = 0x4;
constexpr unsigned kAsciiType = 0x5;
constexpr unsigned kUtf16Type = 0x6;
constexpr unsigned kArrayType = 0xA;
constexpr unsigned kSetType = 0xC;
constexpr unsigned kDictType = 0xD;
constexpr unsigned kLongCount = 0xF;
// A UTF-16 unit becomes at most three bytes of UTF-8.
constexpr uint64_t kUtf8BytesPerUnit = 3;
// Copied bytes allowed per byte of the file, and in any case. A sound file
// copies little more than its own strings: repeated keys are short.
constexpr uint64_t kCopiesPerFileByte = 8;
constexpr uint64_t kCopiedBytesFloor = uint64_t{1} << 20;

uint64_t ReadBigEndian(const uint8_t* bytes, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[i];
  return value;
}

struct Trailer {
  size_t offsetSize = 0;
  size_t refSize = 0;
  uint64_t objectCount = 0;
  uint64_t topObject = 0;
  uint64_t tableOffset = 0;
};

bool ReadTrailer(const uint8_t* data, size_t size, Trailer& trailer) {
  if (size < kHeaderBytes + kTrailerBytes) return false;
  const uint8_t* at = data + size - kTrailerBytes;
  trailer.offsetSize = at[6];
  trailer.refSize = at[7];
  trailer.objectCount = ReadBigEndian(at + 8, 8);
  trailer.topObject = ReadBigEndian(at + 16, 8);
  trailer.tableOffset = ReadBigEndian(at + 24, 8);
  const uint64_t tableEnd = size - kTrailerBytes;
  return trailer.offsetSize >= 1 && trailer.offsetSize <= 8 && trailer.refSize >= 1 && trailer.refSize <= 8 &&
         trailer.topObject < trailer.objectCount && trailer.tableOffset >= kHeaderBytes &&
         trailer.tableOffset <= tableEnd &&
         trailer.objectCount <= (tableEnd - trailer.tableOffset) / trailer.offsetSize;
}

// One object as libplist sees it: a container with its references, or a
// leaf with the bytes that each expansion of it copies.
struct Object {
  bool container = false;
  uint64_t refsAt = 0;
  uint64_t refCount = 0;
  uint64_t copiedBytes = 0;
};

class ObjectTable {
 public:
  ObjectTable(const uint8_t* data, const Trailer& trailer) : data_(data), trailer_(trailer) {}

  uint64_t size() const { return trailer_.objectCount; }
  uint64_t top() const { return trailer_.topObject; }

  // False when the object, or its count, lies outside the object area.
  bool Read(uint64_t ref, Object& object) const {
    if (ref >= trailer_.objectCount) return false;
    const uint8_t* entry = data_ + trailer_.tableOffset + ref * trailer_.offsetSize;
    const uint64_t offset = ReadBigEndian(entry, trailer_.offsetSize);
    if (offset < kHeaderBytes || offset >= trailer_.tableOffset) return false;
    const unsigned type = data_[offset] >> 4;
    uint64_t count = data_[offset] & 0x0F;
    uint64_t at = offset + 1;
    const bool counted = type == kDataType || type == kAsciiType || type == kUtf16Type || type == kArrayType ||
                         type == kSetType || type == kDictType;
    object = Object();
    if (!counted) return true;
    if (count == kLongCount && !ReadLongCount(at, count)) return false;
    const uint64_t room = trailer_.tableOffset - at;
    if (type == kArrayType || type == kSetType || type == kDictType) {
      const uint64_t refsPerEntry = type == kDictType ? 2 : 1;
      if (count > room / (trailer_.refSize * refsPerEntry)) return false;
      object.container = true;
      object.refsAt = at;
      object.refCount = count * refsPerEntry;
      return true;
    }
    const uint64_t unitBytes = type == kUtf16Type ? 2 : 1;
    if (count > room / unitBytes) return false;
    object.copiedBytes = type == kUtf16Type ? count * kUtf8BytesPerUnit : count;
    return true;
  }

  uint64_t Ref(const Object& object, uint64_t index) const {
    return ReadBigEndian(data_ + object.refsAt + index * trailer_.refSize, trailer_.refSize);
  }

 private:
  // A count of 15 or more follows the marker as an integer object of 1 to 8 bytes.
  bool ReadLongCount(uint64_t& at, uint64_t& count) const {
    if (at >= trailer_.tableOffset) return false;
    const uint8_t marker = data_[at];
    if ((marker >> 4) != kIntType || (marker & 0x0F) > 3) return false;
    const uint64_t width = uint64_t{1} << (marker & 0x0F);
    if (width > trailer_.tableOffset - at - 1) return false;
    count = ReadBigEndian(data_ + at + 1, width);
    at += 1 + width;
    return true;
  }

  const uint8_t* data_;
  const Trailer& trailer_;
};

// The size of the graph the file holds: each object reachable from the top
// once, with its references. False when one of them is malformed.
bool CountHeldGraph(const ObjectTable& table, uint64_t& nodes) {
  std::vector<bool> seen(table.size(), false);
  std::vector<uint64_t> pending{table.top()};
  seen[table.top()] = true;
  nodes = 0;
  while (!pending.empty()) {
    const uint64_t ref = pending.back();
    pending.pop_back();
    Object object;
    if (!table.Read(ref, object)) return false;
    nodes += 1 + object.refCount;
    for (uint64_t i = 0; i < object.refCount; ++i) {
      const uint64_t child = table.Ref(object, i);
      if (child >= table.size()) return false;
      if (seen[child]) continue;
      seen[child] = true;
      pending.push_back(child);
    }
  }
  return true;
}

// The tree as libplist expands it from the top, with its depth, node and
// copied-byte budgets.
class Expansion {
 public:
  Expansion(const ObjectTable& table, uint64_t nodeBudget, uint64_t byteBudget)
      : table_(table), nodesLeft_(nodeBudget), bytesLeft_(byteBudget) {}

  bool Run() {
    if (!Enter(table_.top())) return false;
    while (!open_.empty()) {
      Open& top = open_.back();
      if (top.next == top.object.refCount) {
        open_.pop_back();
        continue;
      }
      const uint64_t ref = table_.Ref(top.object, top.next++);
      if (!Enter(ref)) return false;
    }
    return true;
  }

 private:
  struct Open {
    Object object;
    uint64_t next;
  };

  // Counts the object as one node of the tree and opens it when it is a container.
  bool Enter(uint64_t ref) {
    Object object;
    if (nodesLeft_ == 0 || !table_.Read(ref, object)) return false;
    --nodesLeft_;
    if (object.copiedBytes > bytesLeft_) return false;
    bytesLeft_ -= object.copiedBytes;
    if (!object.container) return true;
    if (open_.size() >= kMaxPlistDepth) return false;
    open_.push_back({object, 0});
    return true;
  }

  const ObjectTable& table_;
  uint64_t nodesLeft_;
  uint64_t bytesLeft_;
  std::vector<Open> open_;
};

}  // namespace

bool BinaryPlistWithinLimits(const char* data, size_t size) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(data);
  Trailer trailer;
  if (!ReadTrailer(bytes, size, trailer)) return false;
  const ObjectTable table(bytes, trailer);
  uint64_t heldNodes = 0;
  if (!CountHeldGraph(table, heldNodes)) return false;
  const uint64_t byteBudget = kCopiesPerFileByte * size + kCopiedBytesFloor;
  return Expansion(table, heldNodes, byteBudget).Run();
}

}  // namespace kvib
