// Kind lists: each kind holds the records of its one class, and a record
// asked for as another class or from outside the list is refused, not cast.
#include <gtest/gtest.h>

#include <memory>

#include "domain/kind_obj.h"

namespace app {
namespace {

// Whether a list of `kind` takes a record of class T; one taken comes back
// as that T.
template <class T>
bool Takes(KindCode kind) {
  KindList list(kind);
  T* added = list.Add(std::make_unique<T>());
  if (added == nullptr) {
    EXPECT_TRUE(list.empty()) << "kind " << kind;
    return false;
  }
  EXPECT_EQ(RecordAt<T>(list, 0), added) << "kind " << kind;
  return true;
}

// The kinds (a bit each) whose lists take a T.
template <class T>
uint32_t KindsTaking() {
  uint32_t kinds = 0;
  for (KindCode kind = 0; kind < 12; ++kind) {
    if (Takes<T>(kind)) kinds |= 1u << kind;
  }
  return kinds;
}

TEST(KindList, EachKindHoldsItsOneRecordClass) {
  EXPECT_EQ(KindsTaking<CallHistory>(), 1u << 0);
  EXPECT_EQ(KindsTaking<Contact>(), 1u << 1);
  EXPECT_EQ(KindsTaking<Sms>(), 1u << 2);
  EXPECT_EQ(KindsTaking<Note>(), 1u << 3);
  EXPECT_EQ(KindsTaking<SafariHistory>(), 1u << 4);
  EXPECT_EQ(KindsTaking<Calendar>(), 1u << 5 | 1u << 6);
  EXPECT_EQ(KindsTaking<VoiceMemos>(), 1u << 7);
  EXPECT_EQ(KindsTaking<Photo>(), 1u << 8 | 1u << 9);
}

TEST(KindList, RefusesAnotherClassAndEveryPlaceOutsideIt) {
  KindList photos(KindCameraRoll);
  Photo* first = photos.Add(std::make_unique<Photo>());
  Photo* second = photos.Add(std::make_unique<Photo>());
  EXPECT_EQ(photos.Add(std::make_unique<Note>()), nullptr);
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(RecordAt<Photo>(photos, 0), first);
  EXPECT_EQ(RecordAt<Photo>(photos, 1), second);
  EXPECT_EQ(RecordAt<Photo>(photos, 2), nullptr);
  EXPECT_EQ(RecordAt<Photo>(photos, size_t(-1)), nullptr);
  const int negative = -1;
  EXPECT_EQ(RecordAt<Photo>(photos, negative), nullptr);
  EXPECT_EQ(RecordAt<Note>(photos, 0), nullptr);
  EXPECT_EQ(RecordAt<VoiceMemos>(photos, 1), nullptr);
  EXPECT_EQ(photos.Record(1), second);
  EXPECT_EQ(photos.Record(2), nullptr);
}

}  // namespace
}  // namespace app
