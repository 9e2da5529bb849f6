#pragma once
// The view of one tile bound to one tile record: its picture once it is scouted or owned, the
// fog over it until then (lit when the tile can be reached), the tint of land not yet owned, the
// lost and cancelled overlays, the badge of its guards, its food, its scouting meter and the six
// border pieces of owned land. The board view holds 93; the tile panel and the empire overview
// embed more. The view takes no input: the board view does the tap test.
#include <array>
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class Tile;
class Player;
class Bitmap;
class SkillMeter;
class MobSetup;
class FoodItems;
class AllyItem;
class IncomeCards;
class IncomeGold;

class TileGraphics : public MovieClip {
 public:
  static constexpr double kTintAlpha = 0.27;
  static constexpr int kBorders = 6;
  static constexpr double kZoomFadeSeconds = 0.3;
  static constexpr double kZoomOutFadeSeconds = 0.25;

  TileGraphics();

  void init(std::shared_ptr<Tile> record, bool viewing, std::shared_ptr<Player> owner);
  void setEmpire();
  void setBlank() {}
  void updateGraphics();
  void updateAlly();
  void startScouting();
  void endScouting();
  void updateScoutingProgress();
  void bitmapReady();
  void zoom();
  void zoomOut();

  MovieClip& border(int k) const { return *borders_[static_cast<std::size_t>(k)]; }
  bool showsPicture() const { return picture_ != nullptr; }

  std::shared_ptr<Tile> tile;
  bool isUser = false;
  std::shared_ptr<Player> player;

  MovieClip& cover;
  DisplayObject& blackTint;
  DisplayObject& lostGraphics;
  DisplayObject& cancelGraphics;
  MobSetup& mobSetup;
  FoodItems& foodItems;
  AllyItem& allyItem;
  IncomeCards& cards;
  IncomeGold& gold;
  SkillMeter& scoutingMeter;
  DisplayObject& mouseArea;
  DisplayObject& mouseAreaSmall;

 private:
  void updatePicture();
  void waitForImage();
  void restack();
  void updateTint();
  void updateIncomeViews();
  void fadeIncomeViews(double alpha, double seconds);
  bool isFullyScouted() const;

  std::array<MovieClip*, kBorders> borders_;
  std::shared_ptr<Bitmap> picture_;
  bool waiting_ = false;
};

}  // namespace rf
