// Info.plist texts built to hit libplist's weak spots (deep nesting, also
// behind markup that a tokenizer can misread; binary objects shared into a
// tree far larger than the file; strings holding a NUL): each is read as a
// file that does not parse, while the same shapes within bounds are still read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/hostile_plist.h"

namespace {

using kit::BinaryPlist;
using kit::BplistArray;
using kit::BplistAscii;
using kit::BplistDict;
using kit::XmlNestedArrays;
using kit::XmlPlistWithBlob;

constexpr size_t kDepthLimit = 512;
// Deep enough that libplist's recursive free of the tree overflows the stack.
constexpr size_t kCrashingDepth = 200000;

// {"Device Name": "Phone", "Blob": object 4}, with `blob` as objects 4 on.
std::string BinaryWithBlob(const std::vector<std::string>& blob) {
  std::vector<std::string> objects = {BplistDict({1, 3}, {2, 4}), BplistAscii("Device Name"), BplistAscii("Phone"),
                                      BplistAscii("Blob")};
  objects.insert(objects.end(), blob.begin(), blob.end());
  return BinaryPlist(objects);
}

// `levels` arrays, each holding the next, from object 4 on.
std::vector<std::string> NestedArrays(size_t levels) {
  std::vector<std::string> blob;
  for (size_t i = 0; i + 1 < levels; ++i) blob.push_back(BplistArray({4 + i + 1}));
  blob.push_back(BplistArray({}));
  return blob;
}

// `levels` arrays, each holding the next one twice: 2^levels nodes once expanded.
std::vector<std::string> DoublingArrays(size_t levels) {
  std::vector<std::string> blob;
  for (size_t i = 0; i < levels; ++i) blob.push_back(BplistArray({4 + i + 1, 4 + i + 1}));
  blob.push_back(BplistAscii("leaf"));
  return blob;
}

// An array referring `times` times to one array of `width` leaves, beside an
// unused data object of `padding` bytes that makes the file larger than the
// tree it holds.
std::vector<std::string> SharedArray(size_t times, size_t width, size_t padding) {
  return {BplistArray(std::vector<uint64_t>(times, 5)), BplistArray(std::vector<uint64_t>(width, 6)),
          BplistAscii("x"), kit::BplistData(padding)};
}

std::string DeviceNameOf(const std::string& bytes) {
  BackupEntry entry = {};
  kvib::ReadBackupInfoFrom(&entry, bytes.data(), bytes.size());
  std::string name = entry.deviceName != nullptr ? entry.deviceName : "(null)";
  EXPECT_NE(entry.lastBackupDate, nullptr);
  free(entry.deviceName);
  free(entry.lastBackupDate);
  free(entry.serialNumber);
  return name;
}

struct Case {
  const char* label;
  std::string bytes;
  const char* deviceName;
};

TEST(HostileInfoPlist, XmlNestingIsMeasuredAsLibplistReadsTheTags) {
  const std::string doctype = kit::kXmlDoctypeQuotedBracket;
  // The dict is one level, so the blob may nest one level less than the limit.
  const Case cases[] = {
      {"nested to the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit - 1)), "Phone"},
      {"nested past the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit)), "(null)"},
      {"nesting hidden in a comment", XmlPlistWithBlob("<!--" + XmlNestedArrays(2 * kDepthLimit) + "-->"), "Phone"},
      {"quoted '<' in the tags, to the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit - 1, true)), "Phone"},
      {"quoted '<' in the tags, past the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit, true)), "(null)"},
      {"quoted '<' in the tags, crashing deep", XmlPlistWithBlob(XmlNestedArrays(kCrashingDepth, true)), "(null)"},
      {"behind a quoted '[', to the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit - 1), doctype), "Phone"},
      {"behind a quoted '[', past the limit", XmlPlistWithBlob(XmlNestedArrays(kDepthLimit), doctype), "(null)"},
      {"behind a quoted '[', crashing deep", XmlPlistWithBlob(XmlNestedArrays(kCrashingDepth), doctype), "(null)"},
      {"opened and never closed", XmlPlistWithBlob(XmlNestedArrays(kCrashingDepth).substr(0, kCrashingDepth * 7)),
       "(null)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceNameOf(c.bytes), c.deviceName) << c.label;
}

TEST(HostileInfoPlist, BinaryTreesAreBoundedByTheObjectsTheFileHolds) {
  const Case cases[] = {
      {"nested to the limit", BinaryWithBlob(NestedArrays(kDepthLimit - 1)), "Phone"},
      {"nested past the limit", BinaryWithBlob(NestedArrays(kDepthLimit)), "(null)"},
      {"containers shared into an exponential tree", BinaryWithBlob(DoublingArrays(22)), "(null)"},
      // 8 million nodes from 6,000 objects; the padding once made the node count look small beside the file.
      {"one array shared 4,000 times", BinaryWithBlob(SharedArray(4000, 2000, 8 << 20)), "(null)"},
      {"one array shared twice", BinaryWithBlob(SharedArray(2, 3, 0)), "Phone"},
      {"a leaf shared", BinaryWithBlob({BplistArray({2, 2, 2, 2})}), "Phone"},
      // A gigabyte of copies of one megabyte.
      {"a large leaf shared 1,000 times",
       BinaryWithBlob({BplistArray(std::vector<uint64_t>(1000, 5)), kit::BplistData(1 << 20)}), "(null)"},
      {"an array with a huge count", BinaryWithBlob({kit::BplistContainer(0xA, {2}, uint64_t{1} << 60)}), "(null)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceNameOf(c.bytes), c.deviceName) << c.label;
}

TEST(HostileInfoPlist, StringsHoldingANulDoNotParse) {
  const std::string nul("Pho\0ne", 6);
  EXPECT_EQ(DeviceNameOf(XmlPlistWithBlob("<string>" + nul + "</string>")), "(null)");
  EXPECT_EQ(DeviceNameOf(BinaryWithBlob({kit::BplistUtf16(std::u16string(u"Pho\0ne", 6))})), "(null)");
}

}  // namespace
