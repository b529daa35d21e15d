// SHA-1 and hex helpers shared by the kit's manifest, backup and digest code.
#pragma once

#include <string>

namespace kit::detail {

// The 20 raw digest bytes of `bytes`.
std::string Sha1(const std::string& bytes);
// Two lowercase hex digits per byte.
std::string LowerHex(const std::string& bytes);

}  // namespace kit::detail
