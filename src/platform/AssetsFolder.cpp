#include <SDL.h>

#include <array>
#include <filesystem>

#include "platform/BuildConfig.h"

namespace rf {

namespace {

// Where the assets stand relative to the program's folder: beside bin/ in a build tree or a moved
// copy of it, under share/ in an installed prefix.
constexpr std::array kBesideProgram{"../assets", "../share/runefell/assets"};

}  // namespace

std::string assetsFolder() {
  // A program moved with its folder or installed finds its assets from where it is; one run from
  // the build tree finds them where the build put them.
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path folder(base);
    SDL_free(base);
    for (const char* relative : kBesideProgram) {
      const std::filesystem::path candidate = folder / relative;
      std::error_code ec;
      if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec).string();
    }
  }
  return RUNEFELL_ASSETS_DIR;
}

}  // namespace rf
