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

namespace rf {

class CardListPopup;
class DisplayObject;
class Main;
class Player;
class PrepareScreen;
class Tile;

class MainBattle : public Lifetime {
 public:
  explicit MainBattle(Main& main) : m_(main) {}

  // The coming or running battle, as whoever opens the preparation sets it.
  double captainBoardID = 1;
  double captainDifficulty = 0;
  std::string captainType;
  std::shared_ptr<Player> captainOpponent;
  std::vector<std::string> battleCards;
  double pausePosition = 0;
  bool questPending = false;
  std::shared_ptr<PrepareScreen> prepareScreen;
  std::shared_ptr<CardListPopup> cardListPopup;

  // Preparation.
  void showPrepareScreen(bool useRecommended = false);
  void showHelpPrepare(Event* event = nullptr);
  void initStrategySelect(Event* event = nullptr);
  void popupSelected(Event* event = nullptr);
  void hideCardListPopup(Event* event = nullptr);
  // The card-list popup over the stage, with the given views.
  void showCardListPopup(const std::vector<std::shared_ptr<DisplayObject>>& views, const std::string& type = "CARDS",
                         bool selectable = true);

  // The battle.
  void startBattle(Event* event = nullptr, bool firstBattle = false);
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

 private:
  bool prepareShown() const;
  Main& m_;
};

}  // namespace rf
