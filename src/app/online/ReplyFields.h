#pragma once
// Reading a game server reply without trusting it: an absent field reads as absent, not as an
// empty text, and a number is taken only when the whole text is one, finite and in its bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FormEncoding.h"

namespace rf::reply {

std::optional<std::string> text(const FormFields& reply, std::string_view name);
std::optional<double> number(const FormFields& reply, std::string_view name);
// A whole number from 0 to `max`.
std::optional<std::uint32_t> whole(const FormFields& reply, std::string_view name, std::uint32_t max);

}  // namespace rf::reply
