// The hashed name under which a backup keeps a file: lowercase hex SHA-1 of
// its domain, a dash and its path.
#pragma once

#include <string>

namespace kvib {

// Appends the hashed name of (domain, path) to `out`; safe from several threads. The text is cut at its
// first zero byte. `scratch` is reused between calls to spare allocations.
void AppendHashedFileName(const std::string& domain, const std::string& path, std::string& scratch,
                          std::string& out);

}  // namespace kvib
