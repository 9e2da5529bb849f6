#pragma once
// SHA-256, for keeping social network account ids only as salted digests.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rf::server {

std::array<std::uint8_t, 32> sha256(std::string_view data);
std::string sha256Hex(std::string_view data);

}  // namespace rf::server
