#pragma once
// The mining game's screen: tap the side of the lowest block to break it. Every good tap trains
// the mining skill and may hide a deposit higher up the column, paid when that block breaks. The
// "GOLD" tab plays for gold and invasion points, relaxed or as a scored challenge; the
// "VIKING_XP" tab always practises and pays experience to a chosen viking.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardGraphics;
class CheckBox;
class ItemCollection;
class Player;
class Reward;
class SkillMeter;
class TabsStore;
class TextField;
class UnitCard;
namespace menu {
class AP;
class CounterItem;
}  // namespace menu

namespace miningEvents {
inline constexpr std::string_view LevelUp = "LEVEL_UP";
inline constexpr std::string_view StoreResult = "STORE_RESULT";
inline constexpr std::string_view CardSelected = "MINING_CARD_SELECTED";
inline constexpr std::string_view SoundMining = "SOUND_MINING";
inline constexpr std::string_view SoundSuccess = "SOUND_MINING_SUCCESS";
inline constexpr std::string_view VibrateShort = "VIBRATE_SHORT";
}  // namespace miningEvents

class MiniGame2 : public MovieClip {
 public:
  static constexpr std::string_view kGold = "GOLD";
  static constexpr std::string_view kVikingXp = "VIKING_XP";
  static constexpr double kLockSeconds = 0.5;
  static constexpr double kLockTint = 0.35;
  static constexpr double kLevelPulseScale = 1.2;
  static constexpr double kPulseSeconds = 0.5;
  static constexpr double kButtonScale = 0.7;

  MiniGame2();
  ~MiniGame2() override;

  void init(std::shared_ptr<Player> player, bool freeTry);
  void startGame();
  void refreshSelectedCard(std::shared_ptr<UnitCard> card);
  void updatePersonal(const std::string& extra = "");
  void updateSession();
  // Releases the mining pictures.
  void dispose();
  // A tap on one side: "left" or "right".
  void tap(std::string_view side);

  std::uint32_t score = 0;
  bool newHigh = false;
  bool updateCards = false;
  std::string selectedTab{kGold};
  std::shared_ptr<UnitCard> selectedCard;
  std::shared_ptr<Reward> reward;
  std::uint32_t sessionIncome = 0;
  std::uint32_t sessionIncomeAp = 0;
  bool gameActive = false;
  bool isPractice = true;
  bool freeTry = false;
  double skillLevel = 1;
  double oldSkill = -1;

  std::shared_ptr<ItemCollection> itemCollection;
  TabsStore& tabs;
  CheckBox& practiceBox;
  TextField& currentText;
  TextField& personalText;
  CardGraphics& cardGfx;
  SkillMeter& skillMeter;
  MovieClip& retryScreen;
  TextField& resultText;
  TextField& rankText;
  menu::AP& apItem;
  menu::CounterItem& currencyItem;

 private:
  void correct();
  void wrong();
  void pay(const std::shared_ptr<Reward>& deposit);
  void showLevel();
  void gameOver();
  void tabUpdated();
  void practicePressed();
  void lock(bool locked);
  void setControlsTappable(bool on);
  void pulse(DisplayObject& target, double scale);
  void showScore();
  void layoutRetry(bool achievement);

  struct RetryLayout {
    double rewardY;
    double retryY;
  };
  std::optional<RetryLayout> retryLayout_;  // the designed places, read once
  std::shared_ptr<Player> player_;
};

}  // namespace rf
