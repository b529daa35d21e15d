// SQL text of a fixture notes.sqlite: the device's schema and one insert per row.
#include "kit/note_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kNotesDomain[] = "HomeDomain";
const char kNotesPath[] = "Library/Notes/notes.sqlite";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE ZNOTE (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZCONTAINSCJK INTEGER, ZCONTENTTYPE INTEGER, ZDELETEDFLAG INTEGER, ZSTORE INTEGER,"
    " ZBODY INTEGER, ZCREATIONDATE TIMESTAMP, ZMODIFICATIONDATE TIMESTAMP, ZAUTHOR VARCHAR,"
    " ZTITLE VARCHAR, ZSUMMARY VARCHAR, ZGUID VARCHAR);\n"
    "CREATE TABLE ZNOTEBODY (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZOWNER INTEGER, ZCONTENT VARCHAR, ZEXTERNALCONTENTREF VARCHAR, ZEXTERNALREPRESENTATION BLOB);\n"
    "CREATE INDEX ZNOTE_ZBODY_INDEX ON ZNOTE (ZBODY);\n"
    "CREATE INDEX ZNOTEBODY_ZOWNER_INDEX ON ZNOTEBODY (ZOWNER);\n";

// A body row's Z_PK that no row holds: well above any Z_PK the builder gives.
constexpr int64_t kMissingBody = int64_t{1} << 40;

void AppendNote(std::string& sql, int64_t pk, const NoteRow& note) {
  const int64_t body = note.hasBodyRow ? pk : kMissingBody + pk;
  sql += "INSERT INTO ZNOTE (Z_PK, Z_ENT, Z_OPT, ZCONTAINSCJK, ZCONTENTTYPE, ZDELETEDFLAG, ZSTORE, ZBODY,"
         " ZCREATIONDATE, ZMODIFICATIONDATE, ZAUTHOR, ZTITLE, ZSUMMARY, ZGUID) VALUES (";
  sql += std::to_string(pk) + ", 3, 1, 0, 0, 0, 1, " + std::to_string(body) + ", ";
  sql += SqlLiteral(note.creationDate) + ", " + SqlLiteral(note.modificationDate) + ", NULL, ";
  sql += SqlLiteral(note.title) + ", " + SqlLiteral(note.title) + ", 'note-" + std::to_string(pk) + "');\n";
  if (!note.hasBodyRow) return;
  sql += "INSERT INTO ZNOTEBODY (Z_PK, Z_ENT, Z_OPT, ZOWNER, ZCONTENT) VALUES (";
  sql += std::to_string(pk) + ", 2, 1, " + std::to_string(pk) + ", " + SqlLiteral(note.body) + ");\n";
}

}  // namespace

std::string NotesDatabaseSql(const std::vector<NoteRow>& notes) {
  std::string rows;
  for (size_t i = 0; i < notes.size(); ++i) AppendNote(rows, static_cast<int64_t>(i) + 1, notes[i]);
  return InTransaction(kSchema, rows);
}

}  // namespace kit
