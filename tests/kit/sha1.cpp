// SHA-1 through libgcrypt, and lowercase hex, for the kit.
#include "sha1.h"

#include <gcrypt.h>

namespace kit::detail {

namespace {

void InitGcryptOnce() {
  // libgcrypt wants gcry_check_version before first use; the result is only
  // the version text, so it is not kept.
  static const bool initialised = gcry_check_version(nullptr) != nullptr;
  (void)initialised;
}

}  // namespace

std::string Sha1(const std::string& bytes) {
  InitGcryptOnce();
  std::string digest(gcry_md_get_algo_dlen(GCRY_MD_SHA1), '\0');
  gcry_md_hash_buffer(GCRY_MD_SHA1, digest.data(), bytes.data(), bytes.size());
  return digest;
}

std::string LowerHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace kit::detail
