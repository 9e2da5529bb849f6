/*
 * Reads typed values out of a request's form fields and refuses bad ones by throwing a Refusal
 * with a status. Input indexes the fields by name once; its typed readers then fetch through raw
 * and check length, characters or range before returning. A missing field gives the fallback or no
 * value, except in guid, where it is refused. A field that is present but malformed is refused
 * too, not replaced by the fallback.
 */
#include "server/Input.h"

#include <charconv>
#include <cmath>

#include "server/Guid.h"
#include "server/Limits.h"

namespace rf::server {

// Does not return, so code after a failed check can rely on the check having held.
void refuse(int status, const std::string& reason) { throw Refusal(status, reason); }

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, so a sequence cut short by the end of the text
    // is refused before it is read.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = (code << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    static constexpr std::uint32_t kMinOf[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinOf[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

bool isPlainText(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return isValidUtf8(text);
}

// An empty text passes, so a caller that needs a key must check for that itself.
bool isToken(std::string_view text) {
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string formatNumber(double value) {
  if (value == 0) return "0";  // also -0
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return "0";
  return std::string(buffer, end);
}

Input::Input(const FormFields& fields) {
  if (fields.size() > kMaxFields) refuse(413, "too many variables");
  byName_.reserve(fields.size());
  // When a name occurs twice, try_emplace keeps the first value and ignores later ones.
  for (const auto& [name, value] : fields) byName_.try_emplace(name, value);
}

std::optional<std::string_view> Input::raw(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return std::nullopt;
  return it->second;
}

std::string Input::text(std::string_view name, std::size_t maxBytes, std::string_view fallback) const {
  auto v = raw(name);
  if (!v) return std::string(fallback);
  if (v->size() > maxBytes) refuse(400, std::string(name) + " is too long");
  if (!isPlainText(*v)) refuse(400, std::string(name) + " is not plain UTF-8 text");
  return std::string(*v);
}

std::string Input::token(std::string_view name, std::size_t maxBytes, std::string_view fallback) const {
  auto v = raw(name);
  if (!v) return std::string(fallback);
  if (v->size() > maxBytes || !isToken(*v)) refuse(400, std::string(name) + " is not a valid key");
  return std::string(*v);
}

std::optional<double> Input::number(std::string_view name, double min, double max) const {
  auto v = raw(name);
  if (!v) return std::nullopt;
  double out = 0;
  const char* first = v->data();
  const char* last = first + v->size();
  auto [end, ec] = std::from_chars(first, last, out);
  // from_chars stops at the first character it can't use, so "12x" leaves end short of last. It
  // also accepts "inf" and "nan", which isfinite turns away.
  if (v->empty() || ec != std::errc{} || end != last || !std::isfinite(out))
    refuse(400, std::string(name) + " is not a number");
  if (out < min || out > max) refuse(400, std::string(name) + " is out of range");
  return out;
}

double Input::number(std::string_view name, double min, double max, double fallback) const {
  return number(name, min, max).value_or(fallback);
}

std::int64_t Input::whole(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t fallback) const {
  auto v = number(name, static_cast<double>(min), static_cast<double>(max));
  if (!v) return fallback;
  // Exponent forms such as "1e3" pass as 1000, while "2.5" is refused here even when it is in
  // range.
  if (std::floor(*v) != *v) refuse(400, std::string(name) + " is not a whole number");
  return static_cast<std::int64_t>(*v);
}

std::optional<bool> Input::flag(std::string_view name) const {
  auto v = raw(name);
  if (!v) return std::nullopt;
  // Spelling is exact: "True" or an empty value falls through to the refusal.
  if (*v == "true" || *v == "1") return true;
  if (*v == "false" || *v == "0") return false;
  refuse(400, std::string(name) + " is not a switch");
}

std::string Input::guid(std::string_view name) const {
  auto v = raw(name);
  if (!v) refuse(400, std::string(name) + " is missing");
  if (!isGuid(*v)) refuse(400, std::string(name) + " is not an id");
  return std::string(*v);
}

// A missing count reads as 0, and one above max is refused, not clamped.
std::size_t Input::count(std::string_view name, std::size_t max) const {
  return static_cast<std::size_t>(whole(name, 0, static_cast<std::int64_t>(max), 0));
}

}  // namespace rf::server
