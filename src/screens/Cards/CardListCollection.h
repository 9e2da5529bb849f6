#pragma once
// The row of a card strip: its items side by side, one item width apart, in the order they
// were added. The width comes from a fixed card width and the item's scale, so a row of
// hundreds is laid out without measuring anything. A removal slides the items after it left.
#include <memory>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class IOSScrollArea;
class Player;

namespace stripEvents {
inline constexpr std::string_view Empty = "EMPTY";  // bubbles, when the row is emptied
}  // namespace stripEvents

class CardListCollection : public MovieClip {
 public:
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
  void reset();
  void removeItem(double itemID);
  void updateIDs();
  void updateArmory(const Player* player);
  void resetPosition();

  double itemWidth() const { return itemWidth_; }
  // The width one item takes on the row at the given own scale.
  static double itemWidthAt(double scale, double paddingX);

 private:
  double itemWidth_ = 0;
};

}  // namespace rf
