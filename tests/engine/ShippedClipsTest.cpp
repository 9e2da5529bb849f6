// Every designed clip the game ships must read and build: nested symbols exist, masks name
// siblings, labels fall inside the clip. A broken file fails here rather than on a player's screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/clips/MovieClip.h"

namespace rf {
namespace {

struct ShippedClips : EngineFixture {
  ShippedClips() { images.setFallback(8, 8); }
};

TEST_F(ShippedClips, EveryFileReadsAndBuilds) {
  const std::filesystem::path folder = "assets/clips";
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no designed clips yet";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    std::shared_ptr<const ClipSymbol> symbol;
    ASSERT_NO_THROW(symbol = engine.clips().symbol(name));
    for (const auto& [label, frame] : symbol->labels) {
      EXPECT_TRUE(frame >= 1 && frame <= symbol->frames) << "label " << label;
    }
    std::shared_ptr<MovieClip> clip;
    EXPECT_NO_THROW(clip = std::make_shared<MovieClip>(symbol));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace rf
