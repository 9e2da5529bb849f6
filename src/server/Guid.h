#pragma once
// Player identities: 32 upper-case hexadecimal digits grouped 8-4-4-4-12, as the game makes them.
#include <string>
#include <string_view>

namespace rf::server {

bool isGuid(std::string_view text);
// A fresh identity from the system's random source.
std::string randomGuid();

}  // namespace rf::server
