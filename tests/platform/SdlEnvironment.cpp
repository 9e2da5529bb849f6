// SDL is started by whichever test first needs it; it is shut down once, after all of them, so
// the drivers it loaded let go of what they hold.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {
class SdlEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { SDL_Quit(); }
};
const auto* const kSdl = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);
}  // namespace
