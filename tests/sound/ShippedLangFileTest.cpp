// The shipped language file read by the game's own reader: every key the screens look up gives
// a text, with the placeholders its screen fills, and the texts that are joined onto others keep
// the line breaks they begin with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/lang/LangTool.h"

namespace rf {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct KeyRow {
  std::string key;
  std::vector<std::string> placeholders;
};

// tools/check-lang-keys.txt: a key, then after a tab the letters of the placeholders it fills.
std::vector<KeyRow> listedKeys() {
  std::vector<KeyRow> rows;
  std::istringstream lines(slurp("tools/check-lang-keys.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.rfind("# ", 0) == 0) continue;
    KeyRow row;
    const auto tab = line.find('\t');
    row.key = line.substr(0, tab);
    if (tab != std::string::npos) {
      std::istringstream letters(line.substr(tab + 1));
      for (std::string l; letters >> l;) row.placeholders.push_back("[" + l + "]");
    }
    rows.push_back(row);
  }
  return rows;
}

class ShippedLangFile : public ::testing::Test {
 protected:
  void SetUp() override {
    LangTool::reset();
    LangTool::load(slurp("assets/lang/EN.xml"));
  }
  void TearDown() override { LangTool::reset(); }
};

TEST_F(ShippedLangFile, EveryListedKeyGivesATextWithItsPlaceholders) {
  ASSERT_EQ(LangTool::state(), LangTool::State::Read);
  const auto rows = listedKeys();
  ASSERT_GT(rows.size(), 440u);
  for (const auto& row : rows) {
    const std::string text = LangTool::lookup(row.key);
    EXPECT_FALSE(text.empty()) << row.key;
    EXPECT_EQ(LangTool::translateQuick(row.key), text) << row.key;
    for (const auto& p : row.placeholders) EXPECT_NE(text.find(p), std::string::npos) << row.key << " " << p;
  }
}

TEST_F(ShippedLangFile, JoinedTextsStartWithTheirLineBreaks) {
  for (const char* key : {"#tile_ally", "#raid_text"}) {
    const std::string text = LangTool::lookup(key);
    ASSERT_GE(text.size(), 3u) << key;
    EXPECT_EQ(text.substr(0, 2), "\n\n") << key;
    EXPECT_NE(text[2], '\n') << key;
  }
  EXPECT_NE(LangTool::lookup("#refill_points_options").find('\n'), std::string::npos);
}

}  // namespace
}  // namespace rf
