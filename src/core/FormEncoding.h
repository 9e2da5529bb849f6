#pragma once
// URL-encoded variables (application/x-www-form-urlencoded), as the game server speaks them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rf {

using FormFields = std::vector<std::pair<std::string, std::string>>;

std::string formEscape(std::string_view text);
std::string formUnescape(std::string_view text);  // '+' is a space; a broken %xx stays as it is
std::string formEncode(const FormFields& fields);
FormFields formDecode(std::string_view body);
// The first value of a name, or the fallback.
std::string formGet(const FormFields& fields, std::string_view name, std::string_view fallback = "");

}  // namespace rf
