#pragma once
// The battle screen: the table with both rows of four, the reserve stacks and drawer, the two
// dice trays and power meters, the strategy strip and the auto-roll switch. It owns the battle's
// turn engine, advances it every frame and plays what each step returns (throws, lunges, hits,
// heals, deaths, move-ins, swaps, the XP display), and turns the player's taps into the engine's
// commands. Views draw the engine's live records; nothing of a turn is computed ahead.
//
// The document class creates it, sets `autoWin`, calls initBattle and shows it on
// "BATTLE_READY"; the named events "POWER_READY", "POWER_DISABLED", "CHIEFTAIN_SWAP",
// "SAVE_GAME", "VICTORY_XP", "VICTORY" and "DEFEAT" go to it on the screen (not bubbling);
// sound events bubble. The state it reads after the end (`reward`, `rogueBonus`,
// `cardsUsedPlayer`, `deadVikings` ...) is the engine's, under the same names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "model/battle/BattleEngine.h"

namespace rf {

class AutoRoll;
class AvatarIcon;
class BattleHost;
class CardDeck;
class CardGraphics;
class CardList;
class CardListBattle;
class CardsPlaced;
class DiceArea;
class Player;
class PowerMeter;
class TextField;
class UnitCard;

class BattleScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "BattleScreen";
  static constexpr double kStrategiesPerScreen = 4;
  static constexpr double kStrategySpacing = -11;
  static constexpr double kStrategyAreaWidth = 706;  // four views in the strip's own units
  static constexpr double kStrategyAreaHeight = 240;
  static constexpr double kRewardPulseDelay = 1;
  static constexpr double kRewardPulseScale = 1.3;
  static constexpr double kRewardPulseSeconds = 0.5;
  static constexpr double kChestBelowAvatarY = 279;
  static constexpr double kIdleStrategyAlpha = 0.55;

  BattleScreen();
  ~BattleScreen() override;

  // The designed children.
  AutoRoll& autoRoll;
  MovieClip& avatarReward;
  CardListBattle& cardBox;
  MovieClip& chestReward;
  CardDeck& deckIcon;
  CardDeck& deckIconEnemy;
  DiceArea& enemyDice;
  DiceArea& playerDice;
  CardsPlaced& enemyPlaced;
  CardsPlaced& playerPlaced;
  AvatarIcon& opponentAvatar;
  PowerMeter& powerMeterOpponent;
  PowerMeter& powerMeterPlayer;
  CardList& strategyCardList;
  CardGraphics& swapDeckCard;
  MovieClip& tutorialBox;

  // The game's tutorial, when it runs one (optional).
  BattleHost* host = nullptr;

  void initBattle(std::shared_ptr<Player> _player, const std::vector<std::string>& selectedCardIDs, double _tier,
                  double _difficulty, double boardID, double setupID, double numObjectives, bool playerStart = false,
                  std::shared_ptr<Player> _opponent = nullptr,
                  std::optional<std::vector<std::shared_ptr<UnitCard>>> raidCards = std::nullopt,
                  bool _isTutorial = false, bool _firstBattle = false, bool debugWin = false);
  // The player's throw: the tutorial's, and what a tap on the tray ends in. -1 draws the face.
  void playerRoll(Event* event = nullptr, int result = -1);
  void playerCardSelected(CardGraphics& view, bool enemy = false);
  void strategyCardSelected(CardGraphics& view);
  // The document class has added the victory XP: the survivors' XP display starts.
  void updateXP();

  BattleEngine& engine() { return engine_; }
  const BattleEngine& engine() const { return engine_; }
  // Runs the battle on by `seconds` and plays what falls due (the frame does this).
  void advance(double seconds);

 private:
  BattleEngine engine_;

 public:
  // The battle's state as the document class and the tutorial read it.
  double& rogueBonus = engine_.rogueBonus;
  Reward& reward = engine_.reward;
  std::vector<std::shared_ptr<UnitCard>>& cardsPlayer = engine_.cardsPlayer;
  std::vector<std::shared_ptr<UnitCard>>& cardsUsedPlayer = engine_.cardsUsedPlayer;
  std::vector<std::shared_ptr<UnitCard>>& deadVikings = engine_.deadVikings;
  std::vector<std::shared_ptr<UnitCard>>& weakVikings = engine_.weakVikings;
  std::vector<std::shared_ptr<UnitCard>>& activeCardsPlayer = engine_.activeCardsPlayer;
  std::vector<std::shared_ptr<UnitCard>>& activeCardsEnemy = engine_.activeCardsEnemy;
  std::vector<std::shared_ptr<UnitCard>>& cardsUsedEnemy = engine_.cardsUsedEnemy;
  std::vector<std::shared_ptr<UnitCard>>& cardsEnemy = engine_.cardsEnemy;
  std::shared_ptr<Player>& player = engine_.player;
  std::shared_ptr<Player>& opponent = engine_.opponent;
  bool& battleLocked = engine_.battleLocked;
  bool& playerTurn = engine_.playerTurn;
  bool& isTutorial = engine_.isTutorial;
  bool& firstBattle = engine_.firstBattle;
  bool& strategyUsed = engine_.strategyUsed;
  bool& vikingDead = engine_.vikingDead;
  bool& autoWin = engine_.autoWin;
  std::uint32_t& numTurns = engine_.numTurns;
  std::uint32_t& powerValue = engine_.powerValue;
  std::uint32_t& powerValueOpponent = engine_.powerValueOpponent;
  std::string& selectedStrategyType = engine_.selectedStrategyType;

 private:
  void wire();
  void setUpViews();
  void fillStrategyStrip();
  void showRewardIcons();
  void tick();
  void play(const Outcomes& outcomes);
  void playOne(const Outcome& o);
  void command(const Reply& reply);
  void syncControls();
  void syncMeters();
  void syncAutoRoll();

  // Playing single outcomes (in the screen's outcome file).
  CardsPlaced& row(Side s) const;
  DiceArea& tray(Side s) const;
  CardDeck& deck(Side s) const;
  void label(const Outcome& o);
  void lunge(const Outcome& o);
  void hit(Side side, int column, bool heavy);
  void death(const Outcome& o);
  void replace(const Outcome& o);
  void moveIn(const Outcome& o);
  void pairSlide(const Outcome& o);
  void swapSlide(const Outcome& o);
  void swapEnded();
  void aim(const Outcome& o);
  void strategySpent(const Outcome& o);
  void factions(const Outcome& o);
  void turnBegins(Side side);
  void handOver(Side side);
  void showBanner(std::string_view frame, std::string_view textKey, bool stays);
  void showEnd();
  void showXp(const Outcome& o);
  void shake(double strength);
  void resyncRow(Side s);
  std::vector<CardGraphics*> strategyViews() const;
  int strategyIndex(const CardGraphics& view) const;

  void onArrived(Event& e);
  void onPlayerRolled(Event& e);
  void onEnemyRolled(Event& e);
  void onTrayPressed(Event& e);
  void onAutoActive(Event& e);
  void onDeckPressed(Event& e);
  void onMeterPressed(Event& e);
  void onStrategyCard(Event& e);
  void onPlayerRowCard(Event& e);
  void onEnemyRowCard(Event& e);
  void onDrawerCard(Event& e);

  MovieClip& turnBanner_;  // whose turn it is, and what to tap
  TextField& turnText_;
  DisplayObject& throwHint_;  // the glow round the player's tray while a throw is due
  DisplayObject& tapHand_;
  bool endShown_ = false;
  bool hintShown_ = false;  // the tutorial battles' hint box
  std::vector<bool> movingIn_[2];  // a slot whose replacement waits at the stack
  double lastMs_ = -1;
  bool wired_ = false;
  bool arrived_ = false;
};

}  // namespace rf
