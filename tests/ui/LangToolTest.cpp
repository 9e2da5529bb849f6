// The language table: reading, lookups, and going on when the file is missing or broken.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/Log.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// The table is static, so it is reset before each test and again after it, which keeps its texts
// from reaching other tests. The fixture owns the ready handler and the log sink, and both are
// undone before it dies.
class LangToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LangTool::reset();
    LangTool::events().on(LangTool::kXmlReady, this, "ready", [this](Event&) { ++ready; });
    old = log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    LangTool::events().offOwner(this);
    log::setSink(old);
    LangTool::reset();
  }
  int ready = 0;
  std::vector<std::string> logged;
  log::Sink old;
};

// In this raw string the \n in #two is a backslash and a letter, while the break after it is a
// real one. The bare & is not valid XML, yet the reader has to accept it.
constexpr const char* kFile = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- words -->
<translations>
  <expr id="#gold">
    Gold
  </expr>
  <expr id="#two">
    First line\nsecond
    third
  </expr>
  <expr id="#salt">Salt & bread</expr>
  <expr id="#empty">   </expr>
  <expr id="#time_text.">With a stop</expr>
  <expr id="#place">[x] and [X] of gold</expr>
</translations>)";

TEST_F(LangToolTest, LooksUpTrimmedTextsWithLineBreaks) {
  LangTool::load(kFile);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(LangTool::state(), LangTool::State::Read);
  const std::pair<const char*, const char*> rows[] = {
      {"#gold", "Gold"},
      {"#two", "First line\nsecond\n    third"},
      {"#salt", "Salt & bread"},
      {"#time_text.", "With a stop"},
      {"#empty", ""},
      {"#GOLD", ""},
  };
  for (const auto& [key, text] : rows) EXPECT_EQ(LangTool::lookup(key), text) << key;
}

TEST_F(LangToolTest, QuickLookupFlagsAndMissingKeys) {
  LangTool::load(kFile);
  EXPECT_EQ(LangTool::translateQuick("#gold", true), "Gold");
  // The first flag raises the first letter and lowers the rest, placeholders included, so [X]
  // later in the text becomes [x].
  EXPECT_EQ(LangTool::translateQuick("#place", true), "[X] and [x] of gold");
  // The quick form's title flag is sentence case, placeholders lowered again.
  EXPECT_EQ(LangTool::translateQuick("#place", false, true), "[x] and [x] of gold");
  logged.clear();
  EXPECT_EQ(LangTool::translateQuick("#Missing key", true, true), "#Missing key");
  // An entry with empty text counts as missing: the key comes back and a line is logged.
  EXPECT_EQ(LangTool::translateQuick("#empty"), "#empty");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], "quick translation not found: #Missing key");
}

TEST_F(LangToolTest, UnreadableOrBrokenFileStillAnnouncesReady) {
  for (const char* broken : {"<translations><expr id='#gold'>Gold</expr", "not xml at all", ""}) {
    // The ready handler was registered once in SetUp and still fires after this, so a reset keeps
    // the listeners.
    LangTool::reset();
    ready = 0;
    LangTool::load(broken);
    EXPECT_EQ(ready, 1) << broken;
    EXPECT_EQ(LangTool::state(), LangTool::State::Unavailable) << broken;
    // Drops what the failed load may have logged, so that only the lookup is judged.
    logged.clear();
    EXPECT_EQ(LangTool::translateQuick("#gold"), "#gold");
    EXPECT_TRUE(logged.empty()) << "an unavailable table logs no lookups";
  }
  LangTool::reset();
  ready = 0;
  LangTool::loadFailed("not found");
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(LangTool::state(), LangTool::State::Unavailable);
}

TEST_F(LangToolTest, BeforeReadingEveryKeyIsMissing) {
  EXPECT_EQ(LangTool::state(), LangTool::State::NotRead);
  EXPECT_EQ(LangTool::translateQuick("#gold"), "#gold");
  // Not read yet differs from unavailable: here the miss is logged, there it is silent.
  EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
}  // namespace rf

#include "engine/text/TextField.h"
#include "ui/util/FontManager.h"

namespace rf {
namespace {

TEST_F(LangToolTest, TranslateWritesFieldsOrLeavesTheirDesignedText) {
  LangTool::load(kFile);
  TextField field("designed");
  LangTool::translate("#place", field, true, false, true);
  EXPECT_EQ(field.text(), "[x] And [X] Of Gold ") << "title case keeps a trailing blank";
  logged.clear();
  LangTool::translate("#missing", field);
  // A missing key leaves the field as it was, where the quick form would return the key.
  EXPECT_EQ(field.text(), "[x] And [X] Of Gold ");
  EXPECT_EQ(logged, (std::vector<std::string>{"translation not found: #missing"}));
  // With false the text is written as it stands, without a lookup.
  LangTool::translate("plain words", field, false);
  EXPECT_EQ(field.text(), "plain words");
  LangTool::reset();
  LangTool::loadFailed("gone");
  logged.clear();
  LangTool::translate("#gold", field);
  EXPECT_EQ(field.text(), "plain words");
  EXPECT_TRUE(logged.empty());
}

TEST_F(LangToolTest, ARecolouredFieldTakesItsOwnColourBackWithItsNextText) {
  LangTool::load(kFile);
  TextFormat format;
  format.color = 0x112233;
  TextField field("x", format);
  FontManager::setFontColor(field, 0xFF0000);
  EXPECT_EQ(field.textColor(), 0xFF0000u);
  LangTool::translate("#gold", field);
  // The colour set from outside lasts only until the next translated text, which brings back the
  // colour of the field's own format.
  EXPECT_EQ(field.textColor(), 0x112233u);
}

TEST_F(LangToolTest, TheShippedFileIsReadWhole) {
  // The variable is tested first because a std::string must not be built from the null that getenv
  // returns when it is unset.
  std::ifstream in(std::string(std::getenv("RUNEFELL_SOURCE") ? std::getenv("RUNEFELL_SOURCE") : ".") +
                   "/assets/lang/EN.xml");
  std::stringstream text;
  text << in.rdbuf();
  // If the file cannot be opened the text is empty, the load ends as unavailable, and the next
  // check fails.
  LangTool::load(text.str());
  EXPECT_EQ(LangTool::state(), LangTool::State::Read);
  for (const char* key : {"#time_text", "#time_text.", "#ok", "#Public empire", "#faceook_raid"}) {
    EXPECT_FALSE(LangTool::lookup(key).empty()) << key;
  }
}

}  // namespace
}  // namespace rf
