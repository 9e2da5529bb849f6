#pragma once
// The view of a chest card: the chest of its tier (frame tier + 1 of `bg`, tiers 0 to 3) inside
// a card view, in the chest box and on the card screen's chest strip.
#include <memory>
#include <string>

#include "engine/clips/MovieClip.h"
#include "screens/Cards/CardTapRule.h"
#include "screens/Cards/StripItem.h"

namespace rf {

class ChestCard;
class IOSScrollArea;

class ChestGraphics : public MovieClip, public StripItem {
 public:
  ChestGraphics();
  ~ChestGraphics() override;

  std::shared_ptr<ChestCard> card;
  const std::string TYPE = "CHEST";

  MovieClip& bg;

  void init(std::shared_ptr<ChestCard> chest);
  void initListItem(IOSScrollArea* scrollArea) override;

 private:
  CardTapRule tap_;
};

}  // namespace rf
