/*
 * Turns name and value pairs into a body such as a=1&b=2 and back, keeping their order and
 * repeated names. formEncode() and formDecode() deal with the separators and leave the bytes of
 * each name and value to formEscape() and formUnescape(), so an escaped & or = inside a value does
 * not split it.
 */
#include "core/FormEncoding.h"

namespace rf {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string formEscape(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that bytes from 0x80 up give table indexes of 0 to 15: 0xE9 gives 14 and 9,
  // written %E9.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string formUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() &&
               hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      // %2B gives 2 * 16 + 11 = 43, a plus sign, which is not looked at again and so does not
      // become a space.
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string formEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += formEscape(name);
    out += '=';
    out += formEscape(value);
  }
  return out;
}

FormFields formDecode(std::string_view body) {
  FormFields out;
  while (!body.empty()) {
    auto amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    // Moves on before the pair is examined, so the `continue` for an empty pair, as in a=1&&b=2,
    // cannot loop forever.
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    // Only the first = splits: a=b=c gives the name a and the value b=c. Without one, the whole
    // pair is the name.
    std::string_view name = pair.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    out.emplace_back(formUnescape(name), formUnescape(value));
  }
  return out;
}

std::string formGet(const FormFields& fields, std::string_view name, std::string_view fallback) {
  for (const auto& [n, v] : fields) {
    if (n == name) return v;
  }
  return std::string(fallback);
}

}  // namespace rf
