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
#include "kv_ib.h"

class wxBitmap;

namespace app {

class PhotoThumbnail;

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

// The kinds whose lists hold records of class T, one bit per KindCode. Only
// the record classes have one, so a list cannot even be asked for another.
template <class T>
struct RecordKinds;
template <>
struct RecordKinds<CallHistory> {
  static constexpr uint32_t kMask = 1u << KindCallHistory;
};
template <>
struct RecordKinds<Contact> {
  static constexpr uint32_t kMask = 1u << KindContact;
};
template <>
struct RecordKinds<Sms> {
  static constexpr uint32_t kMask = 1u << KindSms;
};
template <>
struct RecordKinds<Note> {
  static constexpr uint32_t kMask = 1u << KindNote;
};
template <>
struct RecordKinds<SafariHistory> {
  static constexpr uint32_t kMask = 1u << KindSafari;
};
template <>
struct RecordKinds<Calendar> {
  static constexpr uint32_t kMask = 1u << KindCalendar | 1u << KindReminder;
};
template <>
struct RecordKinds<VoiceMemos> {
  static constexpr uint32_t kMask = 1u << KindVoiceMemo;
};
template <>
struct RecordKinds<Photo> {
  static constexpr uint32_t kMask = 1u << KindCameraRoll | 1u << KindPhotoStream;
};

// The records of one kind in the order of the kind result; the list owns
// them. It is tagged with its kind and holds only records of that kind's
// class, so a record asked for as another class, or from past the end, is
// refused instead of cast: one test of two words per record taken.
class KindList {
 public:
  // A list of `kind`; a code outside the ten kinds holds nothing.
  explicit KindList(KindCode kind) : kind_(kind), kind_bit_(kind < 32 ? 1u << kind : 0) {}

  KindCode kind() const { return kind_; }
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  void reserve(size_t count) { records_.reserve(count); }

  // True when the list's kind holds records of class T.
  template <class T>
  bool Holds() const {
    return (RecordKinds<T>::kMask & kind_bit_) != 0;
  }
  // Appends `record` and gives it back; a record of a class that the kind
  // does not hold is freed, and then nullptr.
  template <class T>
  T* Add(std::unique_ptr<T> record) {
    if (!Holds<T>()) return nullptr;
    T* added = record.get();
    records_.push_back(std::move(record));
    return added;
  }
  // Record `index` whatever its class; nullptr past the end.
  KvBase* Record(size_t index) const { return index < records_.size() ? records_[index].get() : nullptr; }

 private:
  KindCode kind_;
  uint32_t kind_bit_;
  std::vector<std::unique_ptr<KvBase>> records_;
};

// Record `index` of `list` as a T: nullptr when the list's kind holds
// another class, or the index lies past the end (a negative int passed here
// becomes a huge index, and is refused too).
template <class T>
T* RecordAt(const KindList& list, size_t index) {
  return list.Holds<T>() ? static_cast<T*>(list.Record(index)) : nullptr;
}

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
