#pragma once
// Upper and lower case of UTF-8 text, for the letters the game's texts use: ASCII, the Latin-1
// letters (å ä ö æ ø þ ð) and Latin Extended-A. Other characters keep their case.
#include <string>
#include <string_view>

namespace rf::text {

char32_t toLower(char32_t c);
char32_t toUpper(char32_t c);

std::string lower(std::string_view utf8);
std::string upper(std::string_view utf8);

}  // namespace rf::text
