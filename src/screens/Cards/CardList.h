#pragma once
// A card strip: a row of views (`horizontal`) that the player swipes sideways inside a touch
// scroll area (`scrollArea`) and taps. The strip holds no card records of its own. It scrolls
// only while it holds more items than fit its visible columns; a fill that turns scrolling off
// also brings the row back into view, so no card is left stranded off stage.
//
// Four strips share the behaviour and differ in their scroll area, their default area and what
// they keep of a fill: CardList (the common one), CardListMedium, CardListEvent, CardListLong.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "screens/Cards/CardListCollection.h"

namespace rf {

class IOSScrollArea;
class Player;
class UnitCard;

using StripItems = std::vector<std::shared_ptr<DisplayObject>>;
using StripMakers = std::vector<CardListCollection::ItemMaker>;

class CardStrip : public MovieClip {
 public:
  static constexpr double kDefaultArea = -1;

  ~CardStrip() override;

  CardListCollection& horizontal;
  IOSScrollArea& scrollArea;
  // The items of the last fill (not kept by every strip).
  StripItems items;

  void init(double columnsPerScreen, double numRows, double paddingX, double paddingY,
            double maskWidth = kDefaultArea, double maskHeight = kDefaultArea, double scale = 1);
  void removeItem(double itemID);
  void updateIDs();
  void removedFromStage();

  double columnsPerScreen() const { return columns_; }

 protected:
  struct Kind {
    double areaWidth, areaHeight;
    bool keepsItems;
    bool scrollsWhenWide = false;
  };
  explicit CardStrip(Kind kind);

  void layOut(const StripItems& given);
  // Turns scrolling on or off for the row's whole count; a strip that stops scrolling shows its
  // row from the start.
  void decideScrolling(double width);
  // Lays out and appends the given cards, then decides scrolling for the row; restartAndAppend
  // first takes the row back to its start.
  void appendAndScroll(const StripItems& given);
  void restartAndAppend(const StripItems& given);
  // Items that show none of themselves in the area are hidden, so a row of hundreds draws and
  // hit-tests a screenful; places that come within one place of the area have their items made.
  void cull();
  const Kind kind_;
  // The last fill made its items as they came within reach; `items` follows their making.
  bool madeOnDemand_ = false;

 private:
  void onRemoved(Event& e);
  void onAdded(Event& e);
  void onFrame();
  void keepMadeItems();

  double columns_ = 0;
  double rows_ = 0;
  double culledAt_ = 0;
  double culledCount_ = -1;
};

class CardList : public CardStrip {
 public:
  CardList();

  std::uint32_t numCardsAdded = 0;

  void initItems(const StripItems& given, double width = -1, bool reset = true);
  // A fill like initItems whose items are made only as they come within reach of the area, each
  // by its maker, once; `items` holds those made so far at their places (none for the others).
  void initPlaces(const StripMakers& makers, double width = -1, bool reset = true);
  void addItems(const StripItems& given, double width = -1);
  void updateArmory(const Player* player);
  void replaceCard(const std::string& guid, std::shared_ptr<UnitCard> unitCard);
  void refreshCards(const std::string& strategyType = "NONE");
};

class CardListMedium : public CardStrip {
 public:
  CardListMedium();
  void initItems(const StripItems& given);
  void addItems(const StripItems& given);
};

class CardListEvent : public CardStrip {
 public:
  CardListEvent();
  void initItems(const StripItems& given);
  void addItems(const StripItems& given);
};

class CardListLong : public CardStrip {
 public:
  CardListLong();
  void initItems(const StripItems& given, double width = -1, bool reset = true);
  void addItems(const StripItems& given);
};

}  // namespace rf
