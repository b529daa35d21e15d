// Fixture notes.sqlite: the Notes database of a device, as far as the notes
// reader looks into it, with rows made from plain values.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kit {

// Where a backup keeps the notes database.
extern const char kNotesDomain[];
extern const char kNotesPath[];

// One note; nullopt is an SQL NULL. Dates are Apple seconds (since
// 2001-01-01 UTC), stored as the device stores them: as a real number.
struct NoteRow {
  std::optional<double> creationDate;
  std::optional<double> modificationDate;
  std::optional<std::string> title;
  std::optional<std::string> body;
  // False: the note points to a body row that does not exist.
  bool hasBodyRow = true;
};

// SQL text that creates ZNOTE and ZNOTEBODY and fills them in one
// transaction, for Backup::AddDatabase or WriteSqlite. Note i gets Z_PK i+1,
// its body row Z_PK i+1 as well.
std::string NotesDatabaseSql(const std::vector<NoteRow>& notes);

}  // namespace kit
