#include "ui/popups/LoadingArea.h"

namespace rf {

// Switches the overlay between its two texts: exactly "ADVERT" shows the advert text, other values
// the loading text.
void LoadingArea::init(std::string_view loadingType, bool showBg) {
  child("bg").setAlpha(kBgAlpha);
  child("bgSplash").setVisible(showBg);
  const bool advert = loadingType == "ADVERT";
  child("advertText").setVisible(advert);
  child("loadingText").setVisible(!advert);
}

}  // namespace rf
