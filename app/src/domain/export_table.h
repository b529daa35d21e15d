// The rows of one export page as UTF-8 cells. Standard C++ only: the fuzz
// build, which has no wxWidgets, takes it with the JSON writer.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The rows of one page, the column titles first, each cell UTF-8 text. The
// cells' bytes are kept in large blocks, so that a page of many rows costs no
// allocation per cell.
class ExportTable {
 public:
  // Appends a cell of these bytes, as they are, to the row being built.
  void AddCell(std::string_view bytes);
  void AddCell(const char* bytes) { AddCell(std::string_view(bytes)); }
  void AddCell(const std::string& bytes) { AddCell(std::string_view(bytes)); }
  // Appends a cell of `size` bytes to the row being built and gives where
  // the caller writes them.
  char* AddCellOfSize(size_t size);
  // Ends the row being built; a row without cells is not kept.
  void EndRow();

  size_t RowCount() const { return row_ends_.size(); }
  // Row `row` holds the cells from FirstCell(row) up to EndCell(row).
  size_t FirstCell(size_t row) const { return row == 0 ? 0 : row_ends_[row - 1]; }
  size_t EndCell(size_t row) const { return row_ends_[row]; }
  std::string_view Cell(size_t cell) const { return cells_[cell]; }
  size_t CellCount() const { return cells_.size(); }
  size_t ByteCount() const { return bytes_; }

 private:
  // Room for `size` bytes that never move.
  char* Allocate(size_t size);

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;  // the unused end of the last block
  size_t free_size_ = 0;
  std::deque<std::string_view> cells_;  // a deque, which never moves what it holds
  std::vector<size_t> row_ends_;        // where each row's cells end
  size_t bytes_ = 0;
};

}  // namespace app
