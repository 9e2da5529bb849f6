#pragma once
// Reads the files the game ships with (the assets folder of the build) and decodes pictures,
// off the game thread. Results come back through poll(), which the main loop calls each turn,
// so callbacks always run on the game thread. A failure calls back too, with the reason.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PixelImage.h"

namespace rf {

struct FileResult {
  std::string path;
  bool ok = false;
  std::string error;  // why it failed, for the log
  std::vector<std::uint8_t> bytes;

  std::string text() const { return {bytes.begin(), bytes.end()}; }
};

struct ImageResult {
  std::string path;
  bool ok = false;
  std::string error;
  PixelImage image;
  // Decodes the same file again, on the calling thread, into premultiplied rows; empty where the
  // picture cannot be had again (bytes from elsewhere).
  std::function<bool(std::vector<std::uint8_t>& rgba)> reload;
};

class AssetLoader {
 public:
  using FileDone = std::function<void(FileResult&)>;
  using ImageDone = std::function<void(ImageResult&)>;

  virtual ~AssetLoader() = default;

  // `path` is relative to the assets folder, such as "lang/EN.xml"; a path that climbs out of
  // the folder ("..", absolute) fails.
  virtual void loadFile(std::string path, FileDone done) = 0;
  // PNG or JPEG, decoded to premultiplied pixels.
  virtual void loadImage(std::string path, ImageDone done) = 0;
  // Bytes from elsewhere (a download); the result's path is empty.
  virtual void decodeImage(std::vector<std::uint8_t> bytes, ImageDone done) = 0;

  // Runs the callbacks of finished work; returns how many ran.
  virtual int poll() = 0;
  // Work handed out and not yet called back.
  virtual int pending() const = 0;
};

// Whether an asset path stays inside the assets folder: relative, no "..", no empty part.
bool isSafeAssetPath(std::string_view path);

}  // namespace rf
