// Sizes of kind results and checks of their items.
#include "service_results.h"

#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/plist_read.h"

namespace generated {

namespace {

bool IsPicture(const std::string& bytes) {
  const bool jpeg = bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
  const bool png = bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0;
  return jpeg || png;
}

}  // namespace

size_t Size(plist_t array) { return array == nullptr ? 0 : plist_array_get_size(array); }

size_t MessageCount(plist_t conversations) {
  size_t count = 0;
  for (uint32_t i = 0; i < Size(conversations); ++i) {
    count += Size(plist_dict_get_item(plist_array_get_item(conversations, i), "message"));
  }
  return count;
}

size_t CountWith(plist_t array, const char* key) {
  size_t count = 0;
  for (const auto& row : kit::DictRows(array)) count += row.at(key).empty() ? 0 : 1;
  return count;
}

void ExpectEveryFile(plist_t media, MediaFiles files) {
  for (const auto& row : kit::DictRows(media)) {
    ASSERT_FALSE(row.at("path").empty());
    const std::string bytes = kit::ReadFile(row.at("path"));
    EXPECT_EQ(std::to_string(bytes.size()), row.at("size")) << row.at("path");
    if (files == MediaFiles::Pictures) {
      EXPECT_TRUE(IsPicture(bytes)) << row.at("file_name");
    }
  }
}

}  // namespace generated
