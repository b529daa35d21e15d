// One backup with items of every kind, built from the kinds' own database builders.
#include "kit/every_kind.h"

#include "kit/calendar_db.h"
#include "kit/call_db.h"
#include "kit/contact_db.h"
#include "kit/note_db.h"
#include "kit/photo_db.h"
#include "kit/recording_db.h"
#include "kit/safari_db.h"
#include "kit/sms_db.h"

namespace kit {

const char kEveryKindPersonName[] = "Ann Lee";
const char kEveryKindPhone[] = "15555550100";
const char kEveryKindNoteTitle[] = "Shopping";

namespace {

constexpr char kMemoContent[] = "memo audio bytes";

void AddPeopleAndCalls(Backup& backup) {
  ContactDb contacts;
  const int64_t ann = contacts.AddPerson({});
  contacts.AddValue(ann, "_$!<Mobile>!$_", "1-555-555-0100");
  ContactPerson bobRoe;
  bobRoe.first = "Bob";
  bobRoe.last = "Roe";
  const int64_t bob = contacts.AddPerson(bobRoe);
  contacts.AddValue(bob, "_$!<Home>!$_", "bob@example.com", kEmailProperty);
  contacts.AddTo(backup);

  CallDb calls;
  CallRow nameless;
  nameless.address = kEveryKindPhone;
  calls.AddCall(nameless);
  CallRow named;
  named.name = "Carol";
  named.flags = kOutgoingCall;
  calls.AddCall(named);
  calls.AddTo(backup);
}

void AddMessages(Backup& backup) {
  SmsDb sms;
  SmsHandle handle;
  handle.id = kEveryKindPhone;
  const auto [chat, ann] = sms.AddDirectChat({}, handle);
  SmsMessage received;
  received.text = "Are you coming?";
  received.handleId = ann;
  received.date = 600000000;
  sms.AddMessage(chat, received);
  SmsMessage sent;
  sent.text = "On my way";
  sent.handleId = ann;
  sent.date = 600000060;
  sent.isFromMe = 1;
  sms.AddMessage(chat, sent);
  sms.AddTo(backup);
}

void AddNotesAndSafari(Backup& backup) {
  backup.AddDatabase(kNotesDomain, kNotesPath,
                     NotesDatabaseSql({{600000000.0, 600003600.0, kEveryKindNoteTitle, "<div>milk</div>"}}));
  backup.AddDatabase(kSafariDomain, kBookmarksPath,
                     BookmarksDatabaseSql({{"Example", "http://example.com/"}}));
  backup.AddFile(kSafariDomain, kHistoryPath,
                 EncodeHistoryPlist({{"http://example.org/news", "News", "600000000.5", 3}}, PlistFormat::Binary));
}

void AddCalendar(Backup& backup) {
  CalendarDb calendar;
  const int64_t work = calendar.AddCalendar("Work");
  const int64_t reminders = calendar.AddCalendar("Reminders");
  CalendarItemRow meeting;
  meeting.summary = "Planning";
  meeting.calendarId = work;
  meeting.startDate = 600000000;
  meeting.endDate = 600003600;
  meeting.startTz = "Asia/Tokyo";
  calendar.AddItem(meeting);
  CalendarItemRow reminder;
  reminder.summary = "Call the bank";
  reminder.calendarId = reminders;
  calendar.AddItem(reminder);
  calendar.AddTo(backup);
}

void AddMedia(Backup& backup) {
  backup.AddDatabase(kRecordingsDomain, kRecordingsPath,
                     RecordingsDatabaseSql({{600000000.0, 61.9, MemoDevicePath("memo 1.m4a"), "Memo"}}));
  AddMemoFile(backup, "memo 1.m4a", kMemoContent);
  AssetRow camera;
  camera.directory = "DCIM/100APPLE";
  camera.fileName = "IMG_0001.JPG";
  AssetRow stream;
  stream.directory = "PhotoStreamsData/1/100APPLE";
  stream.fileName = "IMG_0002.JPG";
  backup.AddDatabase(kPhotosDomain, kPhotosPath, PhotosDatabaseSql({camera, stream}));
  AddAssetFile(backup, camera, "jpeg one");
  AddAssetFile(backup, stream, "jpeg two");
}

}  // namespace

void AddEveryKind(Backup& backup) {
  AddPeopleAndCalls(backup);
  AddMessages(backup);
  AddNotesAndSafari(backup);
  AddCalendar(backup);
  AddMedia(backup);
  backup.WriteManifest();
}

}  // namespace kit
