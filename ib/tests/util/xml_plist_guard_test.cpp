// The XML depth guard reads a text as libplist reads it: for markup that a
// tokenizer can misread, the guard's verdict is checked against the tree that
// libplist itself builds, measured without recursion.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hostile_plist.h"
#include "util/plist_guard.h"
#include "util/plist_walk.h"
#include "util/utils.h"

namespace {

// The deepest nesting of arrays and dicts in the tree; 0 for NULL.
size_t TreeDepth(plist_t root) {
  size_t deepest = 0;
  std::vector<std::pair<plist_t, size_t>> pending;
  if (root != nullptr) pending.emplace_back(root, 1);
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    const plist_type type = plist_get_node_type(node);
    if (type != PLIST_ARRAY && type != PLIST_DICT) continue;
    deepest = std::max(deepest, depth);
    if (type == PLIST_ARRAY) {
      kvib::ArrayItems items(node);
      for (plist_t item = items.Next(); item != nullptr; item = items.Next()) pending.emplace_back(item, depth + 1);
    } else {
      kvib::DictValues values(node);
      for (plist_t value = values.Next(); value != nullptr; value = values.Next()) {
        pending.emplace_back(value, depth + 1);
      }
    }
  }
  return deepest;
}

size_t LibplistDepth(const std::string& text) {
  plist_t root = nullptr;
  plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &root);
  kvib::PlistPtr owned(root);
  return TreeDepth(root);
}

bool GuardAccepts(const std::string& text) { return kvib::XmlPlistWithinLimits(text.data(), text.size()); }

struct Wrapper {
  const char* label;
  std::string before;
  std::string after;
  bool quotedLessThan = false;
};

TEST(XmlPlistGuard, MeasuresTheDepthThatLibplistBuilds) {
  const Wrapper wrappers[] = {
      {"plain", "<plist>", "</plist>"},
      {"quoted '<' in every tag", "<plist>", "</plist>", true},
      {"quoted '>' in a tag", "<plist><array x=\">\">", "</array></plist>"},
      {"quoted '[' in the DOCTYPE", std::string(kit::kXmlDoctypeQuotedBracket) + "<plist>", "</plist>"},
      {"quoted \"]>\" in the DOCTYPE's subset", "<!DOCTYPE plist [ <!ENTITY a \"]>\"> ]><plist>", "</plist>"},
      {"quoted \"?>\" in a processing instruction", "<?xml v=\"?>\" ?><plist>", "</plist>"},
      {"a quote in a comment", "<plist><!-- \" --><array>", "</array></plist>"},
      {"a closing tag inside CDATA", "<plist><array><string><![CDATA[</string>]]></string>", "</array></plist>"},
      {"a closing tag inside a comment", "<plist><array><string><!-- </string> --></string>", "</array></plist>"},
      {"an empty root before it", "<plist><array/>", "</plist>"},
      {"a closing tag with a quoted '<'", "<plist><array><array></array x=\"<\">", "</array></plist>"},
      {"a plist tag inside an array", "<plist><array><plist>", "</plist></array></plist>"},
      {"text in a boolean", "<plist><array><true>x</true>", "</array></plist>"},
  };
  for (const Wrapper& w : wrappers) {
    const std::string shallow = w.before + kit::XmlNestedArrays(10, w.quotedLessThan) + w.after;
    const std::string deep = w.before + kit::XmlNestedArrays(kvib::kMaxPlistDepth + 10, w.quotedLessThan) + w.after;
    ASSERT_GE(LibplistDepth(shallow), 10u) << w.label;
    EXPECT_TRUE(GuardAccepts(shallow)) << w.label;
    ASSERT_GT(LibplistDepth(deep), kvib::kMaxPlistDepth) << w.label;
    EXPECT_FALSE(GuardAccepts(deep)) << w.label;
  }
}

TEST(XmlPlistGuard, RefusesWhatLibplistRefuses) {
  const std::string nest = kit::XmlNestedArrays(10);
  for (const std::string& text : {
           "<plist>" + nest.substr(0, nest.size() / 2),           // never closed
           "<!DOCTYPE plist \"[ >" + nest,                        // a quote that never closes
           "<plist><array a='<' >" + nest + "</array></plist>",  // single quotes are not skipped
           "<plist><array> x " + nest + "</array></plist>",      // text between tags
           "<plist><array><foo/>" + nest + "</array></plist>",   // an unknown tag
           "<plist><![CDATA[ x ]]>" + nest + "</plist>",         // CDATA outside a value
       }) {
    EXPECT_EQ(LibplistDepth(text), 0u) << text;
    EXPECT_FALSE(GuardAccepts(text)) << text;
  }
}

}  // namespace
