// The object graph of a binary property list, walked the way libplist expands
// it, so that a file nesting too deep or sharing its containers into an
// exponential tree is refused before libplist builds anything.
#include <cstdint>
#include <vector>

#include "util/plist_guard.h"

namespace kvib {
namespace {

constexpr size_t kHeaderBytes = 8;  // "bplist00"
constexpr size_t kTrailerBytes = 32;
constexpr unsigned kIntType = 0x1;
constexpr unsigned kArrayType = 0xA;
constexpr unsigned kSetType = 0xC;
constexpr unsigned kDictType = 0xD;
constexpr unsigned kLongCount = 0xF;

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

class GraphWalk {
 public:
  GraphWalk(const uint8_t* data, const Trailer& trailer, uint64_t nodeBudget)
      : data_(data), trailer_(trailer), nodeBudget_(nodeBudget) {}

  bool Run() {
    if (!Enter(trailer_.topObject)) return false;
    while (!open_.empty()) {
      Container& top = open_.back();
      if (top.refsLeft == 0) {
        open_.pop_back();
        continue;
      }
      const uint64_t ref = ReadBigEndian(data_ + top.refsAt, trailer_.refSize);
      top.refsAt += trailer_.refSize;
      --top.refsLeft;
      if (!Enter(ref)) return false;
    }
    return true;
  }

 private:
  struct Container {
    uint64_t refsAt;
    uint64_t refsLeft;
  };

  // Counts the object as one node of the tree and opens it when it is a container.
  bool Enter(uint64_t ref) {
    if (ref >= trailer_.objectCount || ++nodes_ > nodeBudget_) return false;
    const uint64_t offset = ReadBigEndian(data_ + trailer_.tableOffset + ref * trailer_.offsetSize, trailer_.offsetSize);
    if (offset < kHeaderBytes || offset >= trailer_.tableOffset) return false;
    const unsigned type = data_[offset] >> 4;
    if (type != kArrayType && type != kSetType && type != kDictType) return true;
    uint64_t count = data_[offset] & 0x0F;
    uint64_t at = offset + 1;
    if (count == kLongCount && !ReadLongCount(at, count)) return false;
    const uint64_t refsPerEntry = type == kDictType ? 2 : 1;
    if (count > (trailer_.tableOffset - at) / (trailer_.refSize * refsPerEntry)) return false;
    if (open_.size() >= kMaxPlistDepth) return false;
    open_.push_back({at, count * refsPerEntry});
    return true;
  }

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
  const uint64_t nodeBudget_;
  uint64_t nodes_ = 0;
  std::vector<Container> open_;
};

}  // namespace

bool BinaryPlistWithinLimits(const char* data, size_t size) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(data);
  Trailer trailer;
  if (!ReadTrailer(bytes, size, trailer)) return false;
  // Without shared containers every node but the top one costs a reference of
  // at least one byte, so only a file that multiplies its objects exceeds this.
  return GraphWalk(bytes, trailer, size).Run();
}

}  // namespace kvib
