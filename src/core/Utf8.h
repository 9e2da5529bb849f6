#pragma once
// UTF-8 text split into code points and joined back, so that text can be changed a character at
// a time. A byte that is not part of a whole character becomes a code point of its own in
// U+DC80..U+DCFF, which joining writes back as that byte: text comes back as it went in.
#include <string>
#include <string_view>

namespace rf {

std::u32string utf8Decode(std::string_view text);
std::string utf8Encode(std::u32string_view text);

}  // namespace rf
