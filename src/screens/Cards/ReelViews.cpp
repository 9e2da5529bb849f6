#include "screens/Cards/ReelViews.h"

#include "engine/clips/ClipLibrary.h"
#include "model/Cards/BoosterCard.h"
#include "screens/Cards/CardGraphics.h"

namespace rf {

std::vector<std::shared_ptr<CardGraphics>> reelViews(const std::vector<ReelFace>& faces, const Player* player) {
  std::vector<std::shared_ptr<CardGraphics>> views;
  auto& library = *ClipLibrary::current();
  for (const auto& face : faces) {
    auto view = library.makeAs<CardGraphics>("CardGraphics");
    if (auto booster = std::dynamic_pointer_cast<BoosterCard>(face.card)) {
      view->player = player;
      view->setBoosted(true, booster, true);
    } else {
      view->init(face.card, player);
      view->attackText.setVisible(face.showAttack);
    }
    views.push_back(view);
  }
  return views;
}

}  // namespace rf
