#pragma once
// The row of a card strip: its items side by side, one item width apart, in the order they
// were added. The width comes from a fixed card width and the item's scale, so a row of
// hundreds is laid out without measuring anything. A removal slides the items after it left.
//
// A place may also be taken by a maker instead of an item: the item is made only when the strip
// asks for the places near its visible area (`build`), so a row of hundreds makes a screenful.
// The row reports the size of all its places, made or not, so it scrolls to its true end.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class IOSScrollArea;
class Player;

namespace stripEvents {
inline constexpr std::string_view Empty = "EMPTY";  // bubbles, when the row is emptied
}  // namespace stripEvents

class CardListCollection : public MovieClip {
 public:
  using ItemMaker = std::function<std::shared_ptr<DisplayObject>()>;

  static constexpr double kCardWidth = 273.15;
  static constexpr double kCardShare = 0.6666;  // the factor as the layout has it, not 2/3
  static constexpr double kSlideSeconds = 0.2;
  static constexpr double kTapsBackSeconds = 0.1;
  static constexpr double kHomeSeconds = 0.2;

  CardListCollection();

  double numItems = 0;
  double paddingX = 0;
  double paddingY = 0;
  double rowsPerScreen = 0;
  double numColumns = 0;

  void init(double paddingX, double paddingY, double numColumns, double rowsPerScreen);
  void addItem(const std::shared_ptr<DisplayObject>& item, IOSScrollArea* scrollArea, bool manual = false);
  // Takes the next place for an item of the given own scale, made by `make` when first built.
  void addPlace(ItemMaker make, IOSScrollArea* scrollArea, double itemScale = 1);
  // Makes the items of the places from `first` to `last` that are not made yet, each laid out
  // at its place. Returns how many it made.
  int build(int first, int last);
  // The item at a place, or none while it is not made.
  DisplayObject* itemAt(int index) const;
  std::shared_ptr<DisplayObject> itemPtrAt(int index) const;
  // The left edge of a place in the row's units.
  double placeX(int index) const;
  void reset();
  void removeItem(double itemID);
  void updateIDs();
  void updateArmory(const Player* player);
  void resetPosition();

  double itemWidth() const { return itemWidth_; }
  // The width one item takes on the row at the given own scale.
  static double itemWidthAt(double scale, double paddingX);

  // The places not made yet; the row itself takes no taps.
  std::optional<Rect> contentBounds() const override;
  bool hitContent(Point local, bool shape) const override;

 private:
  struct Place {
    ItemMaker make;
    std::shared_ptr<DisplayObject> item;
  };
  void layOut(DisplayObject& item, int index);
  int madeBefore(int index) const;

  double itemWidth_ = 0;
  std::vector<Place> places_;
  IOSScrollArea* scrollArea_ = nullptr;
  // The box of a made item, which the unmade places take as theirs.
  std::optional<Rect> itemBox_;
};

}  // namespace rf
