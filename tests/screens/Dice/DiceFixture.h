#pragma once
// The kit's engine with the dice classes, a scripted cosmetic source and a watched rules source,
// six face pictures each of its own colour and a tumble sheet whose five cells differ in green,
// both at the shipped art's two pixels a unit.
#include <memory>
#include <string>

#include "model/ModelServices.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Dice/DiceClasses.h"
#include "screens/Dice/DicePhysics.h"
#include "ui/KitFixture.h"

namespace rf {

struct DiceFixture : KitFixture {
  static constexpr int kCellPixels = 374;

  DiceFixture() {
    registerDiceClasses(engine.clips());
    ModelServices::setCosmetic(&cosmetic);
    for (int n = 1; n <= 6; ++n) {
      auto face = Image::create(kCellPixels, kCellPixels, 2.0);
      face->fill(faceColour(n));
      images.add("dice/BmpDice" + std::to_string(n) + ".png", face);
    }
    auto sheet = Image::create(kCellPixels * 5, kCellPixels, 2.0);
    for (int y = 0; y < kCellPixels; ++y)
      for (int x = 0; x < kCellPixels * 5; ++x) sheet->setPixel(x, y, cellColour(x / kCellPixels + 1));
    images.add("dice/dice_white.png", sheet);
  }
  ~DiceFixture() override { ModelServices::setCosmetic(nullptr); }

  static Rgba faceColour(int n) { return {static_cast<std::uint8_t>(n * 40), 200, 100, 255}; }
  static Rgba cellColour(int frame) { return {0, static_cast<std::uint8_t>(frame * 50), 0, 255}; }

  std::shared_ptr<DiceArea> tray() { return make<DiceArea>("dice_area"); }

  // The colour at the middle of the die's face picture, or none while no face is shown.
  static std::optional<Rgba> faceShown(const DiceBattle& die) {
    if (!die.face || !die.face->image()) return std::nullopt;
    return die.face->image()->pixel(kCellPixels / 2, kCellPixels / 2);
  }

  ScriptedRandom cosmetic{{0.0}};
  ScriptedRandom rules{{0.5}};
  ModelServices::Scope scope{&rules};
};

}  // namespace rf
