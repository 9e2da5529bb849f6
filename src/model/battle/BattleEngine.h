#pragma once
// The turn engine of a battle: four columns a side with reserves, the two power meters, the
// die results decided before each throw, the attacks one at a time, strategy cards, the
// opponent's fixed rule, the end of the battle and its reward roll. It holds no views: every
// step and every command returns outcome records that a screen plays, and a step says how long
// until the next one is due. Commands are checked against the phase; a refused one changes
// nothing. All draws come from the rules' random source, so a seed replays the battle whether
// a screen plays it or not.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Reward.h"
#include "model/battle/BattleTimeline.h"
#include "model/battle/BattleTypes.h"

namespace rf {

class BoosterCard;
class Player;
class StrategyCard;
class UnitCard;

// What the document class hands to a new battle (in the order of its set-up call).
struct BattleSetup {
  std::shared_ptr<Player> player;
  std::vector<std::string> selectedCardIDs;  // the ten cards the player brings
  double tier = 1;                           // enemy card tier and chest tier
  double difficulty = 1;                     // 1..3; a captain's ladder step 0..4
  double boardID = 1;
  double setupID = 0;        // enemy tribe line-up
  double numObjectives = 0;  // objectives that raise enemy levels
  bool playerStart = false;
  std::shared_ptr<Player> opponent;  // captain or raided player; none on a tile
  // A raid: the raided player's ten cards (missing or empty entries are filled up).
  std::optional<std::vector<std::shared_ptr<UnitCard>>> raidCards;
  bool isTutorial = false;
  bool firstBattle = false;
  bool autoWin = false;  // the developer switch: won once shown
};

// One attack of the running turn.
struct BattleMove {
  std::shared_ptr<UnitCard> attacker;
  std::shared_ptr<UnitCard> defender;
  int column = 0;
};

class BattleEngine {
 public:
  static constexpr int COLUMNS = 4;

  // Builds both sides, lines them up, draws the reward and schedules the first hand-over.
  // The outcomes end with "BATTLE_READY".
  Outcomes init(const BattleSetup& setup);

  // Runs the earliest due step, moving the battle's clock to it.
  Step step();
  // Runs every step due within the next `seconds` and moves the clock on by that much.
  Outcomes advance(double seconds);
  double now() const { return timeline_.now(); }
  // Seconds until the next step is due; below 0 when none is.
  double delay() const;
  const BattleTimeline& timeline() const { return timeline_; }
  Phase phase() const;
  BattleMode mode() const { return mode_; }
  bool over() const { return stage_ == Stage::Won || stage_ == Stage::Lost; }

  // The player's commands.
  Reply throwDie();                        // a tap on the player's tray
  Reply usePower();                        // a press on the player's power meter
  Reply setAutoRoll(bool on);              // the auto-roll toggle
  Reply chooseStrategy(std::size_t view);  // a tap on a strategy view
  Reply pick(Row row, std::size_t index);  // a tap on a card view: a column, or a drawer entry
  // The tutorial's throw, and the path every throw takes: refused while rolling or thrown.
  Reply playerRoll(int result = -1);
  // The dice tray has shown its face ("ROLLED").
  Reply landed(Side side);
  // The document class has added the victory XP: the survivors' XP display starts.
  Reply updateXP();
  // The screen is on the display; with the developer's auto-win the battle is won at once.
  Reply arrive();

  // The cards of one side, for views and checks.
  std::vector<std::shared_ptr<UnitCard>>& columns(Side s) {
    return s == Side::Player ? activeCardsPlayer : activeCardsEnemy;
  }
  std::vector<std::shared_ptr<UnitCard>>& reserve(Side s) {
    return s == Side::Player ? cardsPlayer : cardsEnemy;
  }
  std::vector<std::shared_ptr<UnitCard>>& fallen(Side s) {
    return s == Side::Player ? fallenPlayer : fallenEnemy;
  }
  std::uint32_t power(Side s) const { return s == Side::Player ? powerValue : powerValueOpponent; }
  Player* owner(Side s) const { return s == Side::Player ? player.get() : opponent.get(); }
  // Whether a strategy view takes taps now.
  bool strategyTakesTaps(std::size_t view) const;
  // A heal, the player's or the opponent's: 0.3 of the card's max hit points times the healer's
  // strategy mastery for its tribe, at most what the card misses.
  std::int32_t healAmount(const UnitCard& card, const Player* healer) const;

  // State the document class and the views read (names as the battle screen gives them).
  double rogueBonus = 0;
  Reward reward;
  std::vector<std::shared_ptr<UnitCard>> cardsPlayer;      // the player's reserve
  std::vector<std::shared_ptr<UnitCard>> cardsUsedPlayer;  // all the player brought
  std::vector<std::shared_ptr<UnitCard>> deadVikings, weakVikings;
  std::shared_ptr<Player> player;
  std::shared_ptr<Player> opponent;
  std::uint32_t opponentStrategyCards = 0;
  std::vector<std::shared_ptr<UnitCard>> activeCardsPlayer, activeCardsEnemy;
  std::vector<std::shared_ptr<UnitCard>> cardsUsedEnemy;
  std::vector<std::shared_ptr<UnitCard>> cardsEnemy;  // the opponent's reserve
  std::vector<std::shared_ptr<UnitCard>> fallenPlayer, fallenEnemy;
  std::vector<std::shared_ptr<StrategyCard>> strategyCards;
  std::vector<bool> strategyTappable;  // tap state of each strategy view
  bool battleLocked = false;
  double difficulty = 1, tier = 1, boardID = 1;
  bool playerTurn = false;
  std::vector<BattleMove> unitMoves;
  double numMoved = 0;
  std::vector<std::shared_ptr<BoosterCard>> lootedCards;
  bool isTutorial = false, firstBattle = false;
  bool lockPending = false, powerPending = false;
  int playerResult = 0, enemyResult = 0;
  int selectedStrategyCard = -1;  // strategy view being played, -1 for none
  std::string selectedStrategyType = "NONE";
  bool isSwapping = false, isBoosting = false;
  int swapTargetCard = -1;   // column of a swap's first pick, -1 for none
  bool swapSliding = false;  // a swap's slides run; card taps wait for them
  bool strategyUsed = false;
  bool vikingDead = false;
  std::uint32_t numTurns = 0;
  bool autoWin = false;
  bool autoRoll = false;
  std::uint32_t powerValue = 0, powerValueOpponent = 0;
  bool playerRolling = false, enemyRolling = false, playerRolled = false;

 private:
  enum class Stage { Fighting, Ending, AwaitingXp, ShowingXp, Won, Lost };

  // Set-up.
  void makeEnemies(const BattleSetup& setup);
  void takePlayerCards(const BattleSetup& setup);
  void lineUp();
  void sortReserve();
  void rollReward();

  // Turns.
  void nextTurn();
  void openPlayerTurn();
  void initPlayerTurn();
  void initEnemyTurn(bool strategyCall);
  bool enemyHeal();
  bool roll(int result = -1);
  void usePowerPlayer();
  void usePowerOpponent();
  void enemyRoll(int result = -1);
  void attackCards(Side side);
  void nextUnitAttack();
  void attack(const BattleMove& move, Side s, double& delay);
  void sixOfProfession(const BattleMove& move, Side s, double& multiple, bool& berserkerHit, double& delay);
  void kill(const BattleMove& move, Side s, bool lastMove, double& delay);
  void endOfAttacks();
  void finish(bool playerWon);
  void updateActiveCards();
  std::vector<BattleMove> getMoves(Side s, bool mark);
  bool hasActiveCard(Side s) const;
  bool anyLive(Side s) const;
  void easeDeadlock();

  // Strategy cards.
  void updateStrategyTaps();
  bool targetExists(std::string_view kind) const;
  void startSwap();
  void startBoost(Side target);
  void playAll(std::string_view kind);
  Reply pickColumn(Side side, std::size_t column);
  Reply pickReserve(std::size_t index);
  void swapPick(int column);
  void exchange(int first, bool fromReserve, std::size_t target);
  void useUp();
  void endBoost();
  void endSwap();
  void resetChoice();

  // End of the battle.
  void startXpDisplay();
  void xpEntry(int column, bool last);
  void endReady();

  // Timers.
  void run(const BattleTimer& t);
  void schedule(double delay, BattleAction a, Side s = Side::Player, int column = -1, bool flag = false,
                std::shared_ptr<UnitCard> card = nullptr);

  // Controls and views.
  void lockBattle(bool exceptStrategies = false);
  void unlockBattle();
  void redraw(Side s, int column);
  void redrawCard(const std::shared_ptr<UnitCard>& card, Side s, int column);
  void redrawRow(Side s);
  void redrawDrawer();
  void chargePower(Side s, double points);
  void emit(OutcomeKind kind, Side s = Side::Player, int column = -1, double amount = 0,
            std::string text = {}, int other = -1);
  void sound(std::string_view name);
  void event(std::string_view name);
  void label(Side s, int column, std::string_view kind, double amount = 0);
  int columnOf(Side s, const UnitCard* card) const;
  Outcomes take();

  static constexpr std::size_t kOutcomesPerStep = 16;
  BattleTimeline timeline_;
  Outcomes out_;
  BattleMode mode_ = BattleMode::Tile;
  Stage stage_ = Stage::Fighting;
  bool aimExceptStrategies_ = false;
  bool attacking_ = false;  // the die has landed and the side's attacks run
  std::uint32_t handOvers_ = 0;
  int swapOther_ = -1;  // the second column of a running column swap
  std::vector<int> xpEntries_;
  std::vector<bool> xpLevel_;
  std::size_t xpNext_ = 0;
};

}  // namespace rf
