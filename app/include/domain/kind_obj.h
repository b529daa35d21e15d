// The program's records: one class per kind of backup item, the Device that
// stands for one backup and owns its kind lists, and the layout of a chat bubble.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kv_base.h"

class wxBitmap;
struct BackupEntry;

namespace app {

class PhotoThumbnail;

// The records of one kind in the order of the kind result; the list owns them.
// Which record class it holds follows from its kind code (see Device).
using KindList = std::vector<std::unique_ptr<KvBase>>;

// Record `index` of a list whose kind holds records of class T.
template <class T>
T* RecordAt(const KindList& list, size_t index) {
  return static_cast<T*>(list[index].get());
}

class CallHistory : public KvBase {
 public:
  wxString name;
  wxString address;
  wxString date;
  wxString type;
  wxString duration;
};

class Contact : public KvBase {
 public:
  wxString name;
  wxString organization;
  wxString department;
  wxString note;
  wxString birthday;
  wxString jobTitle;
  wxString nickName;
  wxString creationDate;
  // (label, value) in the order the address book gave them; a label may repeat.
  std::vector<std::pair<wxString, wxString>> properties;
};

class Message : public KvBase {
 public:
  wxString country;
  wxString service;
  wxString text;
  wxString date;
  uint64_t type = 0;  // 0: received; anything else: sent by the owner
};

// One conversation.
class Sms : public KvBase {
 public:
  wxString phone;
  wxString another;  // the other party's contact name
  std::vector<std::unique_ptr<Message>> messages;
};

class Note : public KvBase {
 public:
  wxString create_date;
  wxString title;
  wxString body;  // the note's HTML as stored
};

class SafariHistory : public KvBase {
 public:
  wxString title;
  wxString type;
  wxString url;
};

// A calendar event or a reminder.
class Calendar : public KvBase {
 public:
  wxString title;
  wxString location;
  wxString description;
  wxString url;
  wxString start_date;
  wxString end_date;
  wxString area;
  wxString all_day;
  wxString status;
};

class VoiceMemos : public KvBase {
 public:
  wxString name;
  wxString duration;
  wxString date;
  wxString path;  // full path of the backed-up audio file
  wxString size;
};

class Photo : public KvBase {
 public:
  wxString file_name;
  wxString path;  // full path of the backed-up picture
  wxString size;
  // The scaled picture, kept compact; NULL until the thumbnail task has
  // reached the photo. The task writes it on its thread before it posts the
  // batch that holds the photo, and the GUI thread reads it only after that
  // batch; photos that show the fallback picture share one.
  std::shared_ptr<const PhotoThumbnail> thumbnail;
};

// One backup. Its kind lists are indexed by KindCode: 0 CallHistory,
// 1 Contact, 2 Sms, 3 Note, 4 SafariHistory, 5 and 6 Calendar, 7 VoiceMemos,
// 8 and 9 Photo. A slot stays empty until that kind's list arrives.
class Device : public KvBase {
 public:
  static constexpr size_t kKindCount = 10;

  wxString name;
  wxString last_backup_date;
  wxString serial_number;
  BackupEntry* entry = nullptr;  // the reader's node; not owned
  std::array<std::unique_ptr<KindList>, kKindCount> kind_lists;
};

// Layout of one chat bubble; the chat view fills in the positions.
class MessageShow : public KvBase {
 public:
  int outgoing = 0;
  int text_offset = 0;
  wxString header;
  int top_x = 0;
  int top_y = 0;
  int center_x = 0;
  int center_y = 0;
  int center_height = 0;
  int text_top = 0;
  int line_height = 0;
  int line_spacing = 0;
  wxArrayString lines;
  int bottom_x = 0;
  int bottom_y = 0;
  wxBitmap* top_image = nullptr;  // the three pieces belong to the chat view
  wxBitmap* center_image = nullptr;
  wxBitmap* bottom_image = nullptr;
};

}  // namespace app
