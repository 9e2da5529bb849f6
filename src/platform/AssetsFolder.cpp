#include <SDL.h>

#include <filesystem>

#include "platform/BuildConfig.h"

namespace rf {

std::string assetsFolder() {
  // A program moved with its folder finds the assets beside bin/; one run from the build tree
  // finds them where the build put them.
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path beside = std::filesystem::path(base) / ".." / "assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec))
      return std::filesystem::weakly_canonical(beside, ec).string();
  }
  return RUNEFELL_ASSETS_DIR;
}

}  // namespace rf
