#pragma once
// File plumbing of the headless galleries: the environment switches gallery.sh sets, reading the
// raw pictures it hands in, and writing a drawn picture back as straight RGBA with its size.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/display/Image.h"

namespace rf::gallery {

inline std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the picture as straight RGBA with its size beside it, for gallery.sh to convert.
inline void writeShot(const std::string& name, const Image& picture) {
  const std::string folder = env("RUNEFELL_GALLERY_OUT");
  if (folder.empty()) return;
  std::ofstream raw(folder + "/" + name + ".rgba", std::ios::binary);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgba p = picture.pixel(x, y);
      const int a = p.a ? p.a : 1;
      const char px[4] = {char(std::min(255, p.r * 255 / a)), char(std::min(255, p.g * 255 / a)),
                          char(std::min(255, p.b * 255 / a)), char(p.a)};
      raw.write(px, 4);
    }
  }
  std::ofstream(folder + "/" + name + ".size") << picture.width() << " " << picture.height() << "\n";
}

}  // namespace rf::gallery
