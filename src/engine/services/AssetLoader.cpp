/*
 * Judges a path by its text alone, part by part between slashes, without touching the file system.
 */
#include "engine/services/AssetLoader.h"

namespace rf {

bool isSafeAssetPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    // For "a/b" start goes 0, 2, 4, and 4 is past the size of 3, which ends the loop.
    start = end + 1;
  }
  return true;
}

}  // namespace rf
