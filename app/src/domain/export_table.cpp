// ExportTable: cells kept in blocks that double up to a megabyte, and the
// rows as the ends of their runs of cells.
#include "domain/export_table.h"

#include <algorithm>

namespace app {
namespace {

constexpr size_t kFirstBlock = size_t(4) << 10;
constexpr size_t kDoublings = 8;
constexpr size_t kLargestBlock = kFirstBlock << kDoublings;  // 1 MiB

}  // namespace

char* ExportTable::Allocate(size_t size) {
  if (size > free_size_) {
    // Blocks double up to a size that keeps them few and that the allocator
    // takes back for reuse.
    const size_t doubled = blocks_.size() < kDoublings ? kFirstBlock << blocks_.size() : kLargestBlock;
    const size_t block = std::max(size, doubled);
    blocks_.emplace_back(new char[block]);
    free_ = blocks_.back().get();
    free_size_ = block;
  }
  char* start = free_;
  free_ += size;
  free_size_ -= size;
  bytes_ += size;
  return start;
}

void ExportTable::AddCell(std::string_view bytes) { std::copy(bytes.begin(), bytes.end(), AddCellOfSize(bytes.size())); }

char* ExportTable::AddCellOfSize(size_t size) {
  char* start = Allocate(size);
  cells_.emplace_back(start, size);
  return start;
}

void ExportTable::EndRow() {
  if (cells_.size() > FirstCell(row_ends_.size())) row_ends_.push_back(cells_.size());
}

}  // namespace app
