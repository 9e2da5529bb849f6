/*
 * Recases text by decoding UTF-8 to code points, and restyles text fields in place. setFontColor
 * and restoreDefaultFormat share one static map from a field's address to its earlier colour, with
 * a lifetime token that tells whether the field still exists.
 */
#include "ui/util/FontManager.h"

#include <map>

#include "core/Utf8.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "ui/util/TextCase.h"

namespace rf {

std::string FontManager::sentenceCase(std::string_view text) {
  auto t = utf8Decode(text);
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = i == 0 ? text::toUpper(t[i]) : text::toLower(t[i]);
  return utf8Encode(t);
}

std::string FontManager::toCaps(std::string_view text) {
  std::string out = sentenceCase(text);
  for (const char* p : {"[x]", "[y]", "[z]"}) {
    const auto at = out.find(p);
    // sentenceCase has lowered the placeholder letters; subtracting 32 turns ASCII "x" back into
    // "X". Only the first match of each is changed.
    if (at != std::string::npos) out[at + 1] = static_cast<char>(p[1] - 32);
  }
  return out;
}

std::string FontManager::toFirstCaps(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(' ', start);
    auto piece = utf8Decode(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!piece.empty()) piece[0] = text::toUpper(piece[0]);
    // Empty pieces still add their blank, so runs of blanks survive: "a  b" becomes "A  B ".
    out += utf8Encode(piece);
    out += ' ';
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace rf

namespace rf {
namespace {

// The colour each recoloured field had in its format, until its next text.
std::map<const TextField*, std::pair<std::weak_ptr<const void>, Rgb>>& defaultColors() {
  static std::map<const TextField*, std::pair<std::weak_ptr<const void>, Rgb>> colors;
  return colors;
}

}  // namespace

void FontManager::toCapsTf(TextField& field) { field.setText(sentenceCase(field.text())); }

void FontManager::setSpacingTf(TextField& field, double spacing) {
  auto format = field.format();
  format.letterSpacing = spacing;
  field.setFormat(format);
}

void FontManager::setSpacingTfChildren(DisplayObjectContainer& clip) {
  for (const auto& child : clip.children()) {
    // Only fields exactly two levels down are reached; a text field directly in the clip is passed
    // over.
    auto* inner = child->asContainer();
    if (!inner) continue;
    for (const auto& grandchild : inner->children()) {
      if (auto* field = dynamic_cast<TextField*>(grandchild.get())) setSpacingTf(*field, 1);
    }
  }
}

void FontManager::setFontColor(TextField& field, Rgb color) {
  auto& colors = defaultColors();
  // Dead entries go first, or a new field at a reused address would inherit an old colour.
  std::erase_if(colors, [](const auto& entry) { return entry.second.first.expired(); });
  // Recorded only once, so recolouring twice still restores the colour from before the first call.
  if (!colors.count(&field)) colors[&field] = {field.lifetimeToken(), field.textColor()};
  field.setTextColor(color);
}

void FontManager::restoreDefaultFormat(TextField& field) {
  auto& colors = defaultColors();
  const auto it = colors.find(&field);
  if (it == colors.end()) return;
  if (!it->second.first.expired()) field.setTextColor(it->second.second);
  colors.erase(it);
}

}  // namespace rf
