#pragma once
// UTF-8 to code points and back. Malformed bytes become U+FFFD, one a byte.
#include <string>
#include <string_view>

namespace rf {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace rf
