// Small file and text operations shared by the backup reader and the program.
#pragma once

#include <cstdint>
#include <cstdio>

// Opens the file at a UTF-8 path with a C stream mode; NULL when it cannot be opened.
FILE* KVfopen(const char* path, const char* mode);

// Size in bytes of the regular file at a UTF-8 path; 0 when it is missing,
// empty or not a regular file.
uint64_t KVGetFileSize(const char* path);

// Non-zero when the host stores integers little-endian.
int KVIsLittleEndian();

// Writes the UTF-8 bytes of the one UTF-16 code unit at `unit` into `out`,
// which holds four zeroed bytes; a surrogate half by itself becomes U+FFFD.
// `unitSize` is the size of a code unit in bytes (2). Returns the byte count.
int KVOneUnicode2UTF8(const char16_t* unit, int unitSize, char* out);

// Writes the UTF-8 bytes of one code point (at most four) into `out`; a
// surrogate or a value above U+10FFFF becomes U+FFFD. Returns the byte count.
int KVCodePointToUTF8(char32_t codePoint, char* out);
