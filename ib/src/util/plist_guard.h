// Checks that keep hostile property lists away from libplist's weak spots: its
// recursion over deep trees, its copying of shared binary objects, and its
// abort on strings that hold a NUL.
#pragma once

#include <cstddef>

#include <plist/plist.h>

namespace kvib {

// Deepest nesting of arrays and dicts handed to libplist, which recurses once
// per level when it builds and frees a tree; real property lists stay far below.
constexpr size_t kMaxPlistDepth = 512;

// True when the binary plist's object graph, expanded from its top object as
// libplist will expand it, nests at most kMaxPlistDepth containers deep,
// yields no more nodes than the objects reachable from the top and their
// references, and copies strings and data within a few times the file's
// size; false when the graph is malformed.
bool BinaryPlistWithinLimits(const char* data, size_t size);

// True when the XML plist, read token by token the way libplist reads it,
// parses and its arrays and dicts nest at most kMaxPlistDepth deep; false
// for a text that libplist would refuse or that nests deeper.
bool XmlPlistWithinLimits(const char* data, size_t size);

// False when a string value of the tree holds a NUL before its end.
bool HasOnlyWholeStrings(plist_t root);

}  // namespace kvib
