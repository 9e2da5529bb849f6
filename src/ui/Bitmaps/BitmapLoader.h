#pragma once
// Reads and decodes one picture of "images/" in the shipped assets. A loader serves one batch of
// a cache; marking it disposed drops whatever it still has in flight. A picture that cannot be
// read or decoded is logged and reported as null, so a batch waiting on it goes on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Image.h"

namespace rf {

class AssetLoader;

class BitmapLoader : public std::enable_shared_from_this<BitmapLoader> {
 public:
  using Done = std::function<void(std::shared_ptr<Image>)>;
  // The shipped art is drawn at twice the stage's density.
  static constexpr double kArtDensity = 2.0;
  static constexpr std::string_view kFolder = "images/";

  // The platform's loader, set once at start-up; without one every load fails.
  static void setService(AssetLoader* loader);
  static AssetLoader* service();

  // Remembers the name and completion (a later call replaces both) and starts the read. An
  // error thrown by the completion is caught and logged.
  void loadBitmap(std::string name, Done done);

  // Starts reading and decoding pictures that loads are about to ask for, side by side on the
  // platform's loader threads. The first loadBitmap of one of them takes that result, at once
  // when it is there, instead of reading the file itself: loads still start and call back in
  // their own order, only sooner.
  static void decodeAhead(const std::vector<std::string>& names);
  // Lets go of what was decoded ahead for these names and not taken (a batch given up).
  static void forgetAhead(const std::vector<std::string>& names);

  bool disposed = false;

 private:
  std::string name_;
  Done done_;
  int serial_ = 0;
};

// Whether a key that names a picture is letters, digits and "_" only: anything else is taken as
// a missing picture rather than joined into a path.
bool isImageKey(std::string_view key);

}  // namespace rf
