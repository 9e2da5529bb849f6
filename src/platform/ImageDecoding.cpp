#include "platform/ImageDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace rf {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

void premultiply(PixelImage& image) {
  std::uint8_t* p = image.rgba.data();
  for (std::size_t i = 0, n = image.rgba.size(); i < n; i += 4) {
    unsigned a = p[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * a + 127) / 255);
  }
}

bool decodePicture(const std::vector<std::uint8_t>& bytes, PixelImage& out, std::string& error) {
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  bool known = IMG_isPNG(rw) || IMG_isJPG(rw);
  if (!known) {
    SDL_RWclose(rw);
    error = "not a PNG or JPEG picture";
    return false;
  }
  Surface loaded(IMG_Load_RW(rw, 1));
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * out.width * 4],
                src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(out.width) * 4);
  }
  premultiply(out);
  return true;
}

bool writePng(const PixelImage& image, const std::string& path, std::string& error) {
  // PNG stores straight alpha: undo the premultiplication.
  std::vector<std::uint8_t> straight(image.rgba);
  for (std::size_t i = 0; i < straight.size(); i += 4) {
    unsigned a = straight[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<std::uint8_t>(std::min(255u, (straight[i + c] * 255 + a / 2) / a));
  }
  Surface s(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace rf
