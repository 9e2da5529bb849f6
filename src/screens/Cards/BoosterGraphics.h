#pragma once
// The view of a booster card. It serves as the small marker on a viking's card (`typeItem`), as
// a whole card (`blankBg` with the booster's picture `item_type` on its background `item_bg`),
// and as an item of the card screen's booster strip. In the card screen's boost mode the markers
// on every viking light up to show where the chosen booster can go.
#include <memory>
#include <string>

#include "engine/clips/MovieClip.h"
#include "screens/Cards/CardTapRule.h"
#include "screens/Cards/StripItem.h"

namespace rf {

class BoosterCard;
class IOSScrollArea;
class Player;

class BoosterGraphics : public MovieClip, public StripItem {
 public:
  static constexpr double kPulseSeconds = 0.5;
  static constexpr double kPulseScale = 1.1;
  static constexpr double kPulseLowAlpha = 0.5;
  static constexpr double kSlotFadeSeconds = 0.3;

  BoosterGraphics();
  ~BoosterGraphics() override;

  std::shared_ptr<BoosterCard> card;
  const std::string TYPE = "BOOSTER";
  const Player* player = nullptr;
  bool isSelected = false;

  MovieClip& blankBg;
  MovieClip& itemType;  // "item_type" inside blankBg
  MovieClip& itemBg;    // "item_bg" inside blankBg
  MovieClip& typeItem;
  DisplayObject& listHitBox;
  DisplayObject& selectedBox;
  DisplayObject& selectedBox2;
  DisplayObject& boosterGlow;

  void setEventItem() {}
  void initListItem(IOSScrollArea* scrollArea) override;
  void init(std::shared_ptr<BoosterCard> booster, const Player* player);
  void setSelected(bool selected, bool selected2 = false);
  void animateSelected();
  void beginBoost(const BoosterCard& selectedBooster);
  void endBoost();

 private:
  void showAttachment();
  void scalePulse();
  void alphaPulse();
  void onRemoved(Event& e);

  CardTapRule tap_;
};

}  // namespace rf
