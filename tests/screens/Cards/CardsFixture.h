/*
 * Gives card tests an engine that can make card clips, with random numbers and images served from
 * the fixture's own members. The constructor points the global services at those members and loads
 * a portrait sheet to the end, so views can be made from the first line of a test. The destructor
 * takes the globals back, and the static makers supply records.
 */
#pragma once
// The kit's engine on a simulated clock with the card classes registered, a small viking sheet
// of two portraits, and quick makers of card records.
#include <memory>
#include <string>

#include "engine/services/fakes/FakeAssetLoader.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "screens/Cards/CardClasses.h"
#include "screens/Cards/CardGraphics.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/Bitmaps/BitmapLoader.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/KitFixture.h"
#include "ui/lang/LangTool.h"

namespace rf {

struct CardsFixture : KitFixture {
  CardsFixture() {
    registerCardClasses(engine.clips());
    ModelServices::setCosmetic(&cosmetic);
    BitmapLoader::setService(&assets);
    PixelImage sheet;
    sheet.width = 600;
    sheet.height = 340;
    // Four bytes a pixel, all 255, make an opaque white sheet that holds both 300 by 340 frames
    // side by side.
    sheet.rgba.assign(600u * 340u * 4u, 255);
    assets.putImage("images/vikings.png", sheet);
    SPRITESHEETS::vikingsSheetData =
        R"({"frames":[{"filename":"UNIT1_M_1.png","frame":{"x":0,"y":0,"w":300,"h":340}},)"
        R"({"filename":"BERSERKER_F_2.png","frame":{"x":300,"y":0,"w":300,"h":340}}]})";
    SheetCollection::loadBitmaps([] {});
    // Polling until nothing is left finishes the load before the test body starts.
    while (assets.poll() > 0) {
    }
  }
  ~CardsFixture() override {
    // The services are unset here because the members they point to are destroyed right after this
    // body.
    ModelServices::setCosmetic(nullptr);
    BitmapLoader::setService(nullptr);
    SheetCollection::reset();
    LangTool::reset();
  }

  std::shared_ptr<CardGraphics> view() { return make<CardGraphics>("CardGraphics"); }

  static std::shared_ptr<UnitCard> unit(double tier = 1, std::string type = "UNIT1",
                                        std::string profession = "Z_DEFAULT") {
    auto u = std::make_shared<UnitCard>();
    u->tier = tier;
    u->unitType = std::move(type);
    u->profession = std::move(profession);
    u->unitName = "Hrafn";
    u->GUID = "00000000-0000-0000-0000-00000000000" + std::to_string(++serial());
    return u;
  }
  static std::shared_ptr<BoosterCard> booster(std::string type, double effectTier, std::string on = "-1") {
    auto b = std::make_shared<BoosterCard>();
    b->TYPE = "BOOSTER";
    b->effectType = std::move(type);
    b->effectTier = effectTier;
    b->boostedCardID = std::move(on);
    return b;
  }
  // The counter is never reset, so GUIDs stay unique across the tests of one run.
  static int& serial() {
    static int n = 0;
    return n;
  }

  ScriptedRandom cosmetic{{0.0}};
  FakeAssetLoader assets;
};

}  // namespace rf
