// The pieces of the full sample backup, one writer per group of kinds, and
// the pictures of its camera roll and photo stream.
#pragma once

#include <cstdint>
#include <string>

#include "kit/backup_kit.h"
#include "kit/sample_backup.h"

namespace kit::sample {

// Apple seconds (since 2001-01-01 UTC) of a UTC date and time.
int64_t AppleTime(int year, int month, int day, int hour = 0, int minute = 0);
// The same as Unix seconds, as the call log keeps them.
int64_t UnixTime(int year, int month, int day, int hour = 0, int minute = 0);

// The address book, the call log and the conversations.
void AddPeople(Backup& backup, SampleCounts& counts);
// Notes, Safari bookmarks and history, and the calendar.
void AddDocuments(Backup& backup, SampleCounts& counts);
// Voice memos and photos with their files.
void AddMedia(Backup& backup, SampleCounts& counts);

enum class PictureFormat { Jpeg, Png };

struct PictureDesign {
  int width;
  int height;
  uint32_t seed;  // chooses the scene's colours and shapes
  PictureFormat format;
};

// Draws pictures and encodes them as real JPEG and PNG files with the image
// handlers of wxWidgets, which need no display. The library stays
// initialised while the object lives (when no wx program runs already).
class PictureEncoder {
 public:
  PictureEncoder();
  ~PictureEncoder();
  PictureEncoder(const PictureEncoder&) = delete;
  PictureEncoder& operator=(const PictureEncoder&) = delete;

  // The bytes of the file of the picture that `design` describes.
  std::string Draw(const PictureDesign& design) const;

 private:
  bool initialised_ = false;  // by this object, and ended with it
};

}  // namespace kit::sample
