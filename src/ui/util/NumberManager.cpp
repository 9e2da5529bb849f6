/*
 * Writes a double in fixed notation, then groups it by counting the unbroken digits after each
 * digit.
 */
#include "ui/util/NumberManager.h"

#include <charconv>
#include <cmath>

namespace rf {
namespace {

constexpr double kSeparatorAbove = 9999;

std::string shortest(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, which to_chars would write as "-0".
  if (v == 0) return "0";
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NumberManager::applyDecimals(double value) {
  std::string s = shortest(value);
  // 9999 itself, negative values and NaN leave here ungrouped.
  if (!(value > kSeparatorAbove)) return s;
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (!isDigit(s[i])) continue;
    std::size_t run = 0;
    while (i + 1 + run < s.size() && isDigit(s[i + 1 + run])) ++run;
    // In 1234567 six digits follow the 1 and three follow the 4, giving 1,234,567.
    if (run > 0 && run % 3 == 0) out += ',';
  }
  return out;
}

}  // namespace rf
