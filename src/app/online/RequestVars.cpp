/*
 * Keeps the variables as a list in the order first set, with an index from each name to its
 * position. set() maintains both, and since no entry is ever removed or moved to another position,
 * the stored positions stay right.
 */
#include "app/online/RequestVars.h"

#include <charconv>
#include <cmath>

namespace rf {

void RequestVars::set(std::string_view name, std::string_view text) {
  if (auto at = index_.find(name); at != index_.end()) {
    fields_[at->second].second.assign(text);
    return;
  }
  // The size is read before the append, so it is the position the new entry is about to take.
  index_.emplace(std::string(name), fields_.size());
  fields_.emplace_back(std::string(name), std::string(text));
}

void RequestVars::number(std::string_view name, double value) { set(name, numberText(value)); }

std::string RequestVars::numberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";  // also for -0
  // Plain decimals, never an exponent: the shortest digits that read back as the same value.
  char buffer[400];
  // Fixed notation needs at most some 330 characters, for tiny values with over 300 zeros after
  // the point, so the buffer is large enough for any finite double.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc{} ? std::string(buffer, end) : "0";
}

std::string RequestVars::get(std::string_view name) const {
  const std::string* v = find(name);
  return v ? *v : "<absent>";
}

// The pointer leads into `fields_` and holds only until the next set(), which may make the list
// grow and move.
const std::string* RequestVars::find(std::string_view name) const {
  auto at = index_.find(name);
  return at == index_.end() ? nullptr : &fields_[at->second].second;
}

}  // namespace rf
