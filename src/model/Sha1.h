#pragma once
// SHA-1 digest of a byte string, written as 40 lower-case hexadecimal digits. Identifiers
// are made from it; it guards nothing.
#include <string>
#include <string_view>

namespace rf {

std::string sha1Hex(std::string_view bytes);

}  // namespace rf
