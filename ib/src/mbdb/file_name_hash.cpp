// SHA-1 file names of manifest records, through libgcrypt.
#include "mbdb/file_name_hash.h"

#include <gcrypt.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "mbdb/hex_digits.h"

namespace kvib {

namespace {

constexpr size_t kMaxDigestBytes = 64;
size_t gDigestBytes = 0;

void InitHashing() {
  static std::once_flag once;
  std::call_once(once, [] {
    // gcry_check_version is idempotent, so calling it is harmless when the
    // host program has initialised libgcrypt already; it must run before the
    // first hash of any thread.
    gcry_check_version(nullptr);
    gDigestBytes = std::min<size_t>(gcry_md_get_algo_dlen(GCRY_MD_SHA1), kMaxDigestBytes);
  });
}

}  // namespace

void AppendHashedFileName(const std::string& domain, const std::string& path, std::string& scratch,
                          std::string& out) {
  InitHashing();
  scratch.assign(domain).append(1, '-').append(path);
  const size_t length = strnlen(scratch.data(), scratch.size());
  uint8_t digest[kMaxDigestBytes];
  gcry_md_hash_buffer(GCRY_MD_SHA1, digest, scratch.data(), length);
  AppendHex(digest, gDigestBytes, kLowerHexDigits, out);
}

}  // namespace kvib
