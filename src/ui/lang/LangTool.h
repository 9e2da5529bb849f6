#pragma once
// The language table. Reads "lang/EN.xml" once at start-up and answers lookups of text keys for
// the rest of the run: into a text field (translate) or as a string (translateQuick). It
// announces XML_READY once, when reading has ended, whether the file was read or not, so that
// start-up always goes on. A file that cannot be read or parsed leaves the texts unavailable:
// fields keep their designed texts and quick lookups give the keys back.
#include <map>
#include <string>
#include <string_view>

#include "core/Events.h"

namespace rf {

class AssetLoader;
class TextField;

class LangTool {
 public:
  static constexpr std::string_view kXmlReady = "XML_READY";
  static constexpr const char* kFile = "lang/EN.xml";

  enum class State { NotRead, Read, Unavailable };

  // Starts reading the file; returns at once. XML_READY follows from the loader's poll.
  static void init(AssetLoader& loader);
  // Takes the file's text (or its failure) and announces XML_READY.
  static void load(std::string_view xml);
  static void loadFailed(std::string_view reason);

  static void translate(std::string_view key, TextField& field, bool translate = true, bool toCaps = false,
                        bool toFirstCaps = false);
  static std::string translateQuick(std::string_view key, bool toCaps = false, bool toFirstCaps = false);
  // Applies the field's default text format to the whole of its text.
  static void initFont(TextField& field);

  // The entry's text with its ends trimmed and "\n" made a line break; "" when missing.
  static std::string lookup(std::string_view key);
  static State state();

  // The process-wide event source of XML_READY.
  static EventDispatcher& events();
  // Back to not read, for a fresh start in the same process.
  static void reset();

 private:
  static std::map<std::string, std::string, std::less<>>& table();
};

}  // namespace rf
