#include "ui/util/FontManager.h"

#include "ui/util/TextCase.h"

namespace rf {

std::string FontManager::sentenceCase(std::string_view text) {
  auto t = text::decode(text);
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = i == 0 ? text::toUpper(t[i]) : text::toLower(t[i]);
  return text::encode(t);
}

std::string FontManager::toCaps(std::string_view text) {
  std::string out = sentenceCase(text);
  for (const char* p : {"[x]", "[y]", "[z]"}) {
    const auto at = out.find(p);
    if (at != std::string::npos) out[at + 1] = static_cast<char>(p[1] - 32);
  }
  return out;
}

std::string FontManager::toFirstCaps(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(' ', start);
    auto piece = text::decode(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!piece.empty()) piece[0] = text::toUpper(piece[0]);
    out += text::encode(piece);
    out += ' ';
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace rf
