#pragma once
// Pictures for designed clips, from the assets' images/ folder. A picture's size is read from
// its file when a clip first asks for it, its pixels when it is first drawn or read; it is shared
// while anything holds it, freed once nothing does, and read again when a clip asks for it
// later. Shipped pictures are drawn at twice the stage's density, so they stay sharp on large and
// HiDPI windows.
#include <map>
#include <memory>
#include <string>

#include "engine/clips/ImageSource.h"
#include "engine/services/PixelImage.h"

namespace rf {

class DesktopImageSource final : public ImageSource {
 public:
  static constexpr double kShippedDensity = 2;

  explicit DesktopImageSource(std::string assetsFolder, double density = kShippedDensity)
      : folder_(std::move(assetsFolder) + "/images"), density_(density) {}

  std::shared_ptr<Image> image(std::string_view path) override;

 private:
  std::string folder_;
  double density_;
  std::map<std::string, std::weak_ptr<Image>, std::less<>> cache_;
};

}  // namespace rf
