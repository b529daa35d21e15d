// The baseline sources of each kind and their plain reading.
#include "baseline.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <plist/plist.h>

#include "kind/calendar/calendar.h"
#include "kind/call/call_history.h"
#include "kind/contact/contact.h"
#include "kind/kind.h"
#include "kind/note/note.h"
#include "kind/photo/photo.h"
#include "kind/recording/recording.h"
#include "kind/safari/history.h"
#include "kind/sms/sms.h"
#include "kit/calendar_db.h"
#include "kit/call_db.h"
#include "kit/contact_db.h"
#include "kit/note_db.h"
#include "kit/photo_db.h"
#include "kit/recording_db.h"
#include "kit/safari_db.h"
#include "kit/sms_db.h"
#include "util/utils.h"

namespace bench {

namespace {

Source AddressBook() {
  return {kit::kContactDomain, kit::kContactPath, {kvib::Contact::kPersonQuery, kvib::Contact::kMultiValueQuery}};
}
Source CallLog() { return {kit::kCallDomain, kit::kCallPath, {kvib::CallHistory::kCallQuery}}; }
Source Messages() { return {kit::kSmsDomain, kit::kSmsPath, {kvib::Sms::kChatQuery, kvib::Sms::kMessageQuery}}; }
Source Notes() { return {kit::kNotesDomain, kit::kNotesPath, {kvib::Note::kNoteQuery}}; }
Source Bookmarks() { return {kit::kSafariDomain, kit::kBookmarksPath, {kvib::History::kBookmarkQuery}}; }
Source VisitedPages() { return {kit::kSafariDomain, kit::kHistoryPath, {}}; }
Source CalendarItems() { return {kit::kCalendarDomain, kit::kCalendarPath, {kvib::Calendar::kItemQuery}}; }
Source Memos() { return {kit::kRecordingsDomain, kit::kRecordingsPath, {kvib::Recording::kMemoQuery}}; }
Source Assets() { return {kit::kPhotosDomain, kit::kPhotosPath, {kvib::Photo::kAssetQuery}}; }

int ReadEveryColumn(void* context, int count, char** values, char** /*names*/) {
  size_t& bytes = *static_cast<size_t*>(context);
  for (int i = 0; i < count; ++i) {
    if (values[i] != nullptr) bytes += strlen(values[i]);
  }
  return 0;
}

size_t ParsePropertyList(const std::string& path) {
  std::string data;
  if (!kvib::ReadWholeFile(path.c_str(), kvib::kMaxPlistBytes, data)) throw std::runtime_error("cannot read " + path);
  plist_t root = nullptr;
  plist_from_bin(data.data(), static_cast<uint32_t>(data.size()), &root);
  if (root == nullptr) throw std::runtime_error("cannot parse " + path);
  plist_free(root);
  return data.size();
}

// Counts the steps of the connection's statements, a thousand at a time.
int CountSteps(void* context) {
  *static_cast<uint64_t*>(context) += 1000;
  return 0;
}

}  // namespace

std::vector<Source> SourcesOf(KindCode code) {
  switch (code) {
    case KindCallHistory:
      return {CallLog(), AddressBook()};
    case KindContact:
      return {AddressBook()};
    case KindSms:
      return {Messages(), AddressBook()};
    case KindNote:
      return {Notes()};
    case KindSafari:
      return {VisitedPages(), Bookmarks()};
    case KindCalendar:
    case KindReminder:
      return {CalendarItems()};
    case KindVoiceMemo:
      return {Memos()};
    default:
      return {Assets()};
  }
}

std::vector<Source> AllSources() {
  return {AddressBook(),  CallLog(),       Messages(), Notes(), Bookmarks(),
          VisitedPages(), CalendarItems(), Memos(),    Assets()};
}

size_t RunBaseline(const std::string& folder, const Source& source) {
  const std::string path = folder + kit::HashedName(source.domain, source.path);
  if (source.statements.empty()) return ParsePropertyList(path);
  kvib::SqliteDb db = kvib::OpenReadOnly(path);
  if (!db) throw std::runtime_error("cannot open " + path);
  size_t bytes = 0;
  for (const char* statement : source.statements) {
    if (sqlite3_exec(db.get(), statement, ReadEveryColumn, &bytes, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("failed: ") + statement);
    }
  }
  return bytes;
}

double StepBudgetPercent(const std::string& folder, const Source& source) {
  if (source.statements.empty()) return 0;
  const std::string path = folder + kit::HashedName(source.domain, source.path);
  kvib::SqliteDb db = kvib::OpenReadOnly(path);
  if (!db) throw std::runtime_error("cannot open " + path);
  const double budget = double(kvib::QueryStepBudget(kvib::DatabaseFileBytes(db.get())));
  double largest = 0;
  for (const char* statement : source.statements) {
    uint64_t steps = 0;
    sqlite3_progress_handler(db.get(), 1000, CountSteps, &steps);
    size_t bytes = 0;
    if (sqlite3_exec(db.get(), statement, ReadEveryColumn, &bytes, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("failed: ") + statement);
    }
    largest = std::max(largest, 100.0 * double(steps) / budget);
  }
  return largest;
}

}  // namespace bench
