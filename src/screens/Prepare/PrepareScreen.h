#pragma once
// The screen before every battle: the defenders' tribes and strength, the choice of the ten
// vikings that fight (some picked for the player, the rest chosen in rounds of two or three
// offers, each chosen card flying into the line-up strip), then the strategy slots and the
// ready button, which sends "START_BATTLE". With auto-select the screen picks the ten itself
// and starts the battle as soon as it is on the display.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class CardGraphics;
class CardList;
class CardSelection;
class MobSetup;
class Player;
class StrategySelection;

class PrepareScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "PrepareScreen";
  static constexpr std::size_t kBattleCards = 10;
  static constexpr double kStripScale = 0.71;
  static constexpr double kStripColumns = 10;
  static constexpr double kStripSpacing = -3;
  static constexpr double kFlySeconds = 0.3;
  static constexpr double kFadeSeconds = 0.3;
  static constexpr double kVeilDeafSeconds = 0.6;

  PrepareScreen();
  ~PrepareScreen() override;

  TextField& headerText;
  DisplayObject& helpBtn;
  MobSetup& mobSetup;
  MovieClip& readyBtn;
  CardSelection& selectList;
  StrategySelection& strategyList;
  DisplayObject& tint;
  CardList& unitCardList;

  std::vector<std::string> selectedCards;
  std::vector<std::string> availableCards;
  Player* player = nullptr;
  bool autoSelect = false;
  std::deque<std::shared_ptr<CardGraphics>> animatingCards;

  void init(Player& owner, std::vector<std::string> cards, bool autoSelect, double setupID = -1,
            double unitDifficulty = -1);
  // The ready button: the battle starts with the line-up as it stands.
  void beginBattle();
  // Whether the vikings are still being chosen (the offer shows).
  bool choosing() const { return choosing_; }
  // How many vikings the screen picked for the player before the rounds.
  static std::size_t prePicked(std::size_t listSize);

 private:
  std::string drawFromPool();
  void nextRound();
  void onCardSet(Event& e);
  void addCard(const std::string& id, const CardGraphics* from);
  std::shared_ptr<CardGraphics> addToStrip(const std::string& id, bool hidden);
  void showStrategyCards();
  void onVeilTapped(Event& e);
  void onAdded(Event& e);
  void setReadyEnabled(bool on);

  std::size_t deckSize_ = 0;
  bool choosing_ = false;
  bool veilDeaf_ = false;
};

}  // namespace rf
