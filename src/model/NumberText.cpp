#include "model/NumberText.h"

#include <charconv>
#include <cmath>

namespace rf {

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  if (x == std::trunc(x) && std::fabs(x) < 1e21) {
    const auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
    return std::string(buf, printed.ptr);
  }
  // The fewest significant digits that read back as x: those of the shortest scientific form.
  // The closest decimal of that many digits is then the one printed, as the search for the
  // smallest such precision would find, without a print and a read for every precision.
  const auto shortest = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  int digits = 0;
  for (const char* c = buf; c != shortest.ptr && *c != 'e'; ++c) digits += (*c >= '0' && *c <= '9') ? 1 : 0;
  // Printed as "%.*g" would print it (the standard defines this form so), without the C library's
  // slow exact arithmetic for large numbers.
  const auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  return std::string(buf, printed.ptr);
}

}  // namespace rf
