#include "screens/Cards/ReelViews.h"

#include "engine/clips/ClipLibrary.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/UnitNames.h"
#include "screens/Cards/CardGraphics.h"

namespace rf {

std::vector<std::shared_ptr<CardGraphics>> reelViews(const std::vector<ReelFace>& faces, const Player* player) {
  std::vector<std::shared_ptr<CardGraphics>> views;
  auto& library = *ClipLibrary::current();
  // The rules make the reel's vikings without names; a face shows a name from the pool of its
  // tribe and gender like any viking, drawn from the cosmetic source so the rules' sequence
  // stays as it was.
  ModelServices::Scope cosmetic(&ModelServices::cosmetic());
  for (const auto& face : faces) {
    auto view = library.makeAs<CardGraphics>("CardGraphics");
    if (auto booster = std::dynamic_pointer_cast<BoosterCard>(face.card)) {
      view->player = player;
      view->setBoosted(true, booster, true);
    } else {
      if (auto unit = std::dynamic_pointer_cast<UnitCard>(face.card); unit && unit->unitName.empty()) {
        unit->unitName = UnitNames::getName(*unit);
      }
      view->init(face.card, player);
      view->attackText.setVisible(face.showAttack);
    }
    views.push_back(view);
  }
  return views;
}

}  // namespace rf
