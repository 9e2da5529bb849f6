#pragma once
// The popup that tells the player what was just gained: after a won battle, an opened chest, a
// card exchange, a level-up, an album achievement, or a reward from the game server. It only
// shows: every caller has applied the gain to the player before it fills the popup, so closing
// it, or never seeing it, changes nothing saved. One mode operation fills it (the chest mode
// calls setChest first); a tap on the backdrop or the close button sends "CLOSE_WINDOW".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class AvatarIcon;
class Card;
class CardGraphics;
class CardListMedium;
class Player;
class Reward;
class Tile;

class RewardBox : public MovieClip {
 public:
  static constexpr double kTapGuardSeconds = 0.5;
  static constexpr double kSingleCurrencyX = 66;
  static constexpr double kSingleCardX = 593;
  static constexpr double kChestScale = 0.8;
  static constexpr double kChestCenterX = 571;
  // A chest's cards stand under its currencies, a gap below the lowest of them.
  static constexpr double kChestY = 192;
  static constexpr double kChestGap = 24;
  static constexpr double kUnlockX = 546;
  static constexpr double kUnlockY = 548 * 0.6666;
  // The popup's middle, on which a row of won cards is centred.
  static constexpr double kCentreX = 640;
  // Room left below the lowest shown item before the panel's lower edge.
  static constexpr double kPanelMargin = 44;
  static constexpr double kShareGap = 36;
  // A reward narrower than the panel narrows it, down to the width of a message box.
  static constexpr double kMinPanelWidth = 560;
  static constexpr double kSideMargin = 70;

  RewardBox();

  // The popup's kind as its caller names it ("BATTLE" on the victory path).
  std::string TYPE;

  DisplayObject& bg;
  DisplayObject& closeBtn;
  TextField& largeHeader;
  MovieClip& rewardItems;
  MovieClip& levelItems;
  MovieClip& fbItems;
  MovieClip& exchangeItems;
  MovieClip& unlockableItem;
  CardListMedium& cardList;
  DisplayObject& shareBtn;

  void initReward(std::string_view header, const Reward& reward, Player* player = nullptr, bool fbShare = false,
                  const Tile* tile = nullptr, bool isRaiding = false);
  void setChest(const Reward& reward);
  void initExchange(const std::shared_ptr<Card>& card, const Player* player);
  void initLevelUp(std::uint32_t crystals, std::uint32_t foodPoints, std::uint32_t masteryPoints, bool newSkill,
                   const Player* player);
  void initAchievement(std::uint32_t crystals, bool unlockable, const Player* player);
  void initFacebook(const Reward& reward, std::uint32_t isContest);

  bool isChest() const { return isChest_; }
  // The x of item `index` of `count` items in a row of the level-up group.
  static double getPositionX(int index, int count);

 private:
  void showCards(const std::vector<std::shared_ptr<Card>>& cards);
  // Centres a victory row of two or more cards, shrinking one a little too wide for its area,
  // and lets a row still wider scroll.
  void placeRow(std::size_t count);
  // Ends the panel a margin below the lowest shown item, so a short reward leaves no blank half,
  // and narrows it round what it shows, the close button on its corner.
  void fitPanel();
  // A chest's cards a gap under its lowest shown currency.
  void placeChestRow();
  void showAvatar();
  std::string tileBoosterLine(const Reward& reward, const Tile* tile) const;
  void onAdded(Event& e);

  const Player* player_ = nullptr;
  bool isChest_ = false;
};

}  // namespace rf
