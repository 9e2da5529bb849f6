/*
 * Parses the language file into a table of key and text and serves lookups from it. Loading ends
 * in load or loadFailed, and both set the state before announcing XML_READY, so a listener can
 * look texts up at once. The state then decides what lookups do: when texts are unavailable,
 * fields are left alone and quick lookups return the key. The table, the state and the event
 * source are shared by the whole process.
 */
#include "ui/lang/LangTool.h"

#include <pugixml.hpp>

#include "core/Log.h"
#include "engine/services/AssetLoader.h"
#include "engine/text/TextField.h"
#include "ui/util/FontManager.h"

namespace rf {
namespace {

LangTool::State gState = LangTool::State::NotRead;

std::string trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return std::string(s.substr(first, last - first + 1));
}

// Turns each backslash followed by an n into one line break. Any other backslash, also one at the
// very end, is kept.
std::string withLineBreaks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

void announceReady() {
  Event e{std::string(LangTool::kXmlReady)};
  LangTool::events().dispatch(e);
}

}  // namespace

std::map<std::string, std::string, std::less<>>& LangTool::table() {
  // Created on first use, so it is ready even for a caller that runs during static initialisation.
  static std::map<std::string, std::string, std::less<>> entries;
  return entries;
}

EventDispatcher& LangTool::events() {
  static EventDispatcher source;
  return source;
}

LangTool::State LangTool::state() { return gState; }

// Listeners on events() stay registered; only the table and the state are reset.
void LangTool::reset() {
  table().clear();
  gState = State::NotRead;
}

void LangTool::init(AssetLoader& loader) {
  loader.loadFile(kFile, [](FileResult& result) {
    if (!result.ok) {
      loadFailed(result.error);
      return;
    }
    // An empty or malformed file also ends in loadFailed, through the parse check in load.
    load(result.text());
  });
}

void LangTool::loadFailed(std::string_view reason) {
  log::warn("language file unreadable: " + std::string(reason));
  table().clear();
  gState = State::Unavailable;
  announceReady();
}

void LangTool::load(std::string_view xml) {
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    // A file that is there but is not XML would otherwise hold up the start: it counts as
    // unreadable.
    loadFailed(std::string("not XML: ") + parsed.description());
    return;
  }
  auto& entries = table();
  // Entries of an earlier load are dropped, so the table holds one file's texts only.
  entries.clear();
  for (const auto& expr : doc.child("translations").children("expr")) {
    // Trimming comes first, so a line break written as "\n" at either end of a text survives it.
    // If an id occurs twice, the later entry wins.
    entries[expr.attribute("id").value()] = withLineBreaks(trimmed(expr.text().get()));
  }
  gState = State::Read;
  announceReady();
}

std::string LangTool::lookup(std::string_view key) {
  const auto& entries = table();
  const auto it = entries.find(key);
  // A missing key and an entry with empty text look the same to callers.
  return it == entries.end() ? std::string() : it->second;
}

std::string LangTool::translateQuick(std::string_view key, bool toCaps, bool toFirstCaps) {
  // Checked before the lookup, so an unreadable file does not cause a warning for every text.
  if (gState == State::Unavailable) return std::string(key);
  std::string text = lookup(key);
  if (text.empty()) {
    log::warn("quick translation not found: " + std::string(key));
    // The key comes back unchanged; the capital options apply only to texts that were found.
    return std::string(key);
  }
  if (toCaps) text = FontManager::toCaps(text);
  if (toFirstCaps) text = FontManager::sentenceCase(text);
  return text;
}

}  // namespace rf

namespace rf {

void LangTool::translate(std::string_view key, TextField& field, bool doTranslate, bool toCaps, bool toFirstCaps) {
  if (gState == State::Unavailable) return;
  // Without translation the key itself is the text to show, and the case options and font still
  // apply.
  std::string text = doTranslate ? lookup(key) : std::string(key);
  if (text.empty()) {
    log::warn("translation not found: " + std::string(key));
    // The field keeps the text it had.
    return;
  }
  if (toCaps) text = FontManager::toCaps(text);
  if (toFirstCaps) text = FontManager::toFirstCaps(text);
  field.setText(std::move(text));
  // Runs after the text is set, because the format has to cover the new text.
  initFont(field);
}

void LangTool::initFont(TextField& field) { FontManager::restoreDefaultFormat(field); }

}  // namespace rf
