// The notes reader: notes.sqlite read into a plist array on every query.
#include "kind/note/note.h"

#include <exception>
#include <string>

namespace kvib {

const char* const Note::kNoteQuery =
    "select t.ZCREATIONDATE,t.ZMODIFICATIONDATE,t.ztitle,b.ZCONTENT from ZNOTE t "
    "inner join ZNOTEBODY b on t.zbody = b.Z_PK";

namespace {

constexpr char kNotesPath[] = "Library/Notes/notes.sqlite";

enum NoteColumn { kCreationDate, kModificationDate, kTitle, kContent };

}  // namespace

Note::Note() = default;
Note::~Note() = default;

plist_t Note::GetData(Mbdb* mbdb, int /*flag*/) {
  PlistPtr result(plist_new_array());
  try {
    const std::string path = FindSourceFile(mbdb, kNotesPath);
    if (!path.empty()) LoadNotes(path.c_str(), result.get());
  } catch (const std::exception&) {
    // Out of memory part-way: the notes read so far are the result.
  }
  return result.release();
}

void Note::LoadNotes(const char* path, plist_t result) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  RunQuery(db.get(), kNoteQuery, [result](const Row& row) { NoteRowCallback(result, row); });
}

void NoteRowCallback(plist_t notes, const Row& row) {
  // Filled before it joins the array, so a row that fails adds nothing.
  PlistPtr dict(plist_new_dict());
  DictSetString(dict.get(), "create_date", row.AppleTime(kCreationDate));
  DictSetString(dict.get(), "modify_date", row.AppleTime(kModificationDate));
  DictSetString(dict.get(), "title", row.Text(kTitle));
  DictSetString(dict.get(), "body", row.Text(kContent));
  plist_array_append_item(notes, dict.release());
}

}  // namespace kvib
