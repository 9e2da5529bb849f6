/*
 * Each reader builds on the one before it: whole() narrows what number() parsed, and number()
 * parses what text() found, so an empty optional from an early stage passes straight through the
 * later ones.
 */
#include "app/online/ReplyFields.h"

#include <charconv>
#include <cmath>

namespace rf::reply {

std::optional<std::string> text(const FormFields& reply, std::string_view name) {
  for (const auto& [n, v] : reply) {
    // With a repeated name the first entry wins.
    if (n == name) return v;
  }
  return std::nullopt;
}

std::optional<double> number(const FormFields& reply, std::string_view name) {
  const auto t = text(reply, name);
  if (!t || t->empty()) return std::nullopt;
  double value = 0;
  const char* first = t->data();
  const char* last = first + t->size();
  // from_chars may stop early: "12x" parses as 12 but leaves `end` short of `last`, so the text is
  // refused.
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> whole(const FormFields& reply, std::string_view name, std::uint32_t max) {
  const auto n = number(reply, name);
  // The bounds come before the cast, which is undefined for a double the target type cannot hold;
  // 2.5 fails on the floor test.
  if (!n || *n < 0 || *n > max || std::floor(*n) != *n) return std::nullopt;
  return static_cast<std::uint32_t>(*n);
}

std::string field(std::string_view prefix, std::uint32_t row, std::string_view suffix) {
  std::string name;
  name.append(prefix).append(std::to_string(row)).append(suffix);
  return name;
}

}  // namespace rf::reply
