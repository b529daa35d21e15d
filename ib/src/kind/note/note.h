// Reader of the Notes database: one dict per note with its dates, title and body.
#pragma once

#include <plist/plist.h>

#include "kind/kind.h"

namespace kvib {

class Note : public Kind {
 public:
  // Notes joined to their bodies; a note without a body row is not listed.
  static const char* const kNoteQuery;

  Note();
  ~Note() override;
  Note(const Note&) = delete;
  Note& operator=(const Note&) = delete;

  // Every note of the backup, read afresh on each call; always an array.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  // Appends the notes of the database at `path` (UTF-8) to `result`.
  static void LoadNotes(const char* path, plist_t result);
};

// Appends the dict of one row of kNoteQuery to `notes`.
void NoteRowCallback(plist_t notes, const Row& row);

}  // namespace kvib
