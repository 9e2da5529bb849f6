// SDL is started by whichever test first needs it; it is shut down once, after all of them, so
// the drivers it loaded let go of what they hold.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

namespace {

// Under the address checker, every library loaded so far stays mapped after SDL_Quit: the
// graphics driver keeps some blocks for the whole process in its own globals, and once it is
// unloaded the leak check at exit can no longer see them and reports them as lost.
void keepLibrariesMapped() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

class SdlEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override {
    keepLibrariesMapped();
    SDL_Quit();
  }
};
const auto* const kSdl = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);
}  // namespace
