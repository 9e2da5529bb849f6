#pragma once
// The kit's engine with the board's classes registered and tile pictures served by a fake loader:
// pictures of `cached` keys are in the tile cache from the start, others load on request.
#include <memory>
#include <string>

#include "engine/services/fakes/FakeAssetLoader.h"
#include "model/ModelServices.h"
#include "model/Tiles/Tile.h"
#include "screens/Cards/CardClasses.h"
#include "screens/Tiles/TilesClasses.h"
#include "ui/Bitmaps/BitmapLoader.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/KitFixture.h"

namespace rf {

struct TilesFixture : KitFixture {
  FakeAssetLoader assets;
  SeededRandom rules{3};
  SeededRandom ids{4};
  ModelServices::Scope scope{&rules, nullptr, &ids};

  TilesFixture() {
    registerTilesClasses(engine.clips());
    registerCardClasses(engine.clips());  // the tile view shows its income with the cards' icons
    BitmapLoader::setService(&assets);
  }
  ~TilesFixture() override {
    TileCollection::reset();
    BitmapLoader::setService(nullptr);
  }

  // A tile picture the fake loader can serve.
  void offerPicture(const std::string& key) {
    PixelImage picture;
    picture.width = 8;
    picture.height = 8;
    picture.rgba.assign(8u * 8u * 4u, 255);
    assets.putImage("images/tiles/" + key + ".png", picture);
  }
  void cachePicture(const std::string& key) {
    offerPicture(key);
    TileCollection::loadBitmapKeys({key}, [] {}, false);
    settleLoads();
  }
  void settleLoads() {
    while (assets.poll() > 0) {
    }
  }

  static std::shared_ptr<Tile> tile(std::string type, double difficulty, double points = 0, bool owned = false,
                                    double board = 1) {
    auto t = std::make_shared<Tile>(5, std::move(type), difficulty, points, owned);
    t->BOARD_ID = board;
    return t;
  }
};

}  // namespace rf
