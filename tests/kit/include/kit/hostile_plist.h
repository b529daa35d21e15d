// Property lists built byte by byte to hit libplist's weak spots: binary
// plists written object by object (so that objects can be shared or nest as no
// writer would make them), and XML nestings dressed in the forms that a
// tokenizer can misread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// ---- Binary plists, object by object ----------------------------------------

// Every reference of these plists is 4 bytes wide.
constexpr size_t kBplistRefSize = 4;

// An ASCII string object (1 to 14 bytes), a UTF-16 one (at most 14 units).
std::string BplistAscii(const std::string& text);
std::string BplistUtf16(const std::u16string& text);
// A data object of `size` zero bytes, with its long count.
std::string BplistData(size_t size);
// An array or dict marker with its count, then the references; `count` may
// differ from the references given.
std::string BplistContainer(uint8_t type, const std::vector<uint64_t>& refs, uint64_t count);
std::string BplistArray(const std::vector<uint64_t>& refs);
std::string BplistDict(const std::vector<uint64_t>& keys, const std::vector<uint64_t>& values);
// The whole file: header, the objects in order (object 0 is the top), the
// offset table and the trailer.
std::string BinaryPlist(const std::vector<std::string>& objects);

// ---- XML nestings -----------------------------------------------------------

// `levels` arrays, each holding the next, closed again. With
// `quotedLessThan` every opening tag carries an attribute whose quoted value
// holds a '<' (<array x="<">), which libplist steps over.
std::string XmlNestedArrays(size_t levels, bool quotedLessThan = false);

// A DOCTYPE whose quoted text holds a '[': libplist steps over the quoted
// text and ends the declaration at its '>', while a reader that does not
// takes the '[' for an internal subset that never ends.
extern const char kXmlDoctypeQuotedBracket[];

// A whole XML plist {"Device Name": "Phone", "Blob": <blob>}; `prolog` goes
// before the <plist> tag.
std::string XmlPlistWithBlob(const std::string& blob, const std::string& prolog = "");

}  // namespace kit
