#pragma once
// The battle flow's share of the document class: the preparation screen for the three kinds of
// battle, its strategy popup, the battle screen from start to close, paying out a victory and
// settling a defeat, the raid's end posted to the game server, what follows a reward popup,
// and the daily quest (its badge, its levels and its dialog).
#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "screens/Battle/BattleHost.h"

namespace rf {

class BattleScreen;
class CardListPopup;
class DisplayObject;
class Main;
class Player;
class PrepareScreen;
class Reward;
class Tile;

class MainBattle : public Lifetime, public BattleHost {
 public:
  static constexpr double kRetakeObjective = 4;
  static constexpr double kAdvertDelayS = 0.35;

  explicit MainBattle(Main& main) : m_(main) {}

  // The coming or running battle, as whoever opens the preparation sets it.
  std::shared_ptr<Tile> battleTile;  // the last tile battle's tile; empty before the first
  double currentObjective = 0;       // 1 to 3 from the tile panel, 4 for a retake
  std::vector<std::string> battleCards;
  double pausePosition = 0;
  bool questPending = false;
  std::shared_ptr<PrepareScreen> prepareScreen;
  std::shared_ptr<BattleScreen> battleScreen;
  std::shared_ptr<CardListPopup> cardListPopup;

  // Preparation.
  void showPrepareScreen(bool useRecommended = false);
  void showHelpPrepare(Event* event = nullptr);
  void initStrategySelect(Event* event = nullptr);
  void popupSelected(Event* event = nullptr);
  void hideCardListPopup(Event* event = nullptr);
  // The card-list popup over the stage, with the given views.
  void showCardListPopup(const std::vector<std::shared_ptr<DisplayObject>>& views,
                         const std::string& type = "CARDS", bool selectable = true);

  // The battle.
  void startBattle(Event* event = nullptr, bool firstBattle = false);
  void battleReady(Event* event = nullptr);
  void disableMouseKiller();
  void enableMouseKiller();
  void powerReady(Event* event = nullptr);
  void chieftainActive(Event* event = nullptr);
  void powerDisabled(Event* event = nullptr);
  void saveGame(Event* event = nullptr);
  void showBattleCards(Event* event = nullptr);
  static bool isTileTutorial(const Tile& tile);
  void victory_xp(Event* event = nullptr);
  void victory(Event* event = nullptr);
  void defeat(Event* event = nullptr);
  void increaseVikingXP(bool victory);
  void hideBattle();
  void raidEnd();
  // Every reward popup closes through here (its "CLOSE_WINDOW").
  void removeRewardBox(Event& event);
  void stopAutoRoll();

  // The daily quest.
  void checkDailyQuest();
  void updateDailyQuest();
  void dailyQuestCompleted(Event& event);
  void showQuestCompleted();
  void showDailyQuest(Event* event = nullptr);

  // What the battle screen asks of the guided tutorial.
  std::string tutorialStep() const override;
  void checkTutorials(std::string_view step) override;
  bool tutorialShown() const override;

 private:
  bool prepareShown() const;
  bool battleShown() const;
  void initBattleByMode(bool firstBattle);
  void advanceDailyQuest();
  void winRaid(Reward& reward);
  void avengeRaid();
  void winCaptain(Reward& reward);
  void showWeaknessHelp();
  void hideSocialScreens();
  void showSocialScreens(bool withProfile);
  void reopenProfile();
  Main& m_;
};

}  // namespace rf
