/*
 * Sets up a battle, drives its clock and answers the player's commands. init builds both sides and
 * queues the first hand-over; from then on step pops the earliest timer, runs its action and
 * returns the outcomes it produced. Commands such as throwDie or landed check the stage and flags
 * first, then change state and drain the same buffer, out_, through take. While battleLocked is
 * set a throw is refused or, with auto-roll on, remembered until unlockBattle. The order of the
 * random draws is part of the behaviour: moving one changes what a seed produces.
 */
#include "model/battle/BattleEngine.h"

#include <algorithm>

#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

constexpr double OPENING_DELAY = 0.5;  // before an opening opponent turn
constexpr int DIE_FACES = 6;
constexpr int FIRST_BATTLE_FACES = 4;  // the scripted battle: the player 3..6, the opponent 1..4
constexpr int FIRST_BATTLE_PLAYER_LOW = 3;
constexpr double PER_MILLE_GOLD_STEPS = 15;  // gold factor (20 - floor(r x 15)) / 10
constexpr double GOLD_FACTOR_TOP = 20;
constexpr double GOLD_FACTOR_DIVISOR = 10;
constexpr std::size_t TUTORIAL_RESERVE_DROP = 3;

// A captain's ladder step gives the enemy difficulty and the heals the captain may make.
struct CaptainStep {
  double difficulty;
  std::uint32_t heals;
};
// Steps go in pairs: step 3 gives difficulty 2 and two heals. Any value outside 0..3, such as the
// top step 4, falls through to difficulty 3.
CaptainStep captainStep(double step) {
  if (step == 0 || step == 1) return {1, 1};
  if (step == 2 || step == 3) return {2, 2};
  return {3, 2};
}

}  // namespace

// The phase indexes the table directly, so the names must stand in the order of Phase's values; a
// phase added or moved there needs the same change here.
std::string_view phaseName(Phase p) {
  static constexpr std::string_view NAMES[] = {"Opening",       "PlayerTurn", "Aiming",       "PlayerRolling",
                                               "PlayerAttacks", "EnemyTurn",  "EnemyRolling", "EnemyAttacks",
                                               "Ending",        "AwaitingXp", "ShowingXp",    "Won",
                                               "Lost"};
  return NAMES[static_cast<std::size_t>(p)];
}

// ---- set-up ---------------------------------------------------------------------------------

Outcomes BattleEngine::init(const BattleSetup& setup) {
  numTurns = 0;
  player = setup.player;
  opponent = setup.opponent;
  difficulty = setup.difficulty;
  firstBattle = setup.firstBattle;
  isTutorial = setup.isTutorial;
  autoWin = setup.autoWin;
  boardID = setup.boardID;
  deadVikings.clear();
  weakVikings.clear();
  const bool playerStart = setup.playerStart || firstBattle;

  // Raid cards decide first, so a raid stays a raid although it may also have an opponent. An
  // empty list still counts, because the test is on the optional and not on its contents.
  mode_ = setup.raidCards ? BattleMode::Raid : opponent ? BattleMode::Captain : BattleMode::Tile;
  if (mode_ == BattleMode::Captain) {
    const CaptainStep c = captainStep(setup.difficulty);
    // The ladder step, 0..4, becomes the enemy scale 1..3 here, before makeEnemies reads the
    // member.
    difficulty = c.difficulty;
    opponentStrategyCards = c.heals;
  }

  tier = setup.tier;
  strategyCards = player->strategyCards;
  makeEnemies(setup);
  // Copied before lineUp takes cards out of the reserve. rollReward values the enemy side from
  // this list, so cards dropped below for a first battle or a tutorial still count.
  cardsUsedEnemy = cardsEnemy;
  activeCardsPlayer.assign(COLUMNS, nullptr);
  activeCardsEnemy.assign(COLUMNS, nullptr);
  selectedStrategyType = std::string(battle::NONE);
  rogueBonus = 0;
  lootedCards.clear();

  takePlayerCards(setup);
  // Must run while all the enemies are still in the reserve; after lineUp the cards in the columns
  // would be missed. takePlayerCards does the same for the player's cards.
  for (auto& c : cardsEnemy) c->initBattle(opponent.get());
  for (auto& s : strategyCards) s->used = false;
  strategyTappable.assign(strategyCards.size(), true);

  lineUp();
  if (firstBattle) {
    cardsEnemy.clear();
  } else if (isTutorial) {
    // With 6 cards left after the line-up 3 stay, and with 3 or fewer none. The comparison keeps
    // the unsigned subtraction from wrapping.
    const std::size_t keep =
        cardsEnemy.size() > TUTORIAL_RESERVE_DROP ? cardsEnemy.size() - TUTORIAL_RESERVE_DROP : 0;
    cardsEnemy.resize(keep);
  }
  sortReserve();
  redrawRow(Side::Player);
  redrawRow(Side::Enemy);
  redrawDrawer();

  // Drawn even when the player is sure to start, so the reward draws below keep their place in the
  // random sequence.
  const bool coin = GAMERULES::pick(2) == 0;
  // Holds the side before the first turn, since the hand-over passes the turn on: false here means
  // that the player opens. playerStart forces false, whatever the coin shows.
  playerTurn = !(coin || playerStart);

  powerValue = 0;
  powerValueOpponent = 0;
  rollReward();

  // With autoWin no timer is queued at all; the battle waits for arrive to win it.
  if (!autoWin) {
    if (!playerTurn) {
      schedule(0, BattleAction::HandOver);
    } else {
      // The opponent opens, so the player's throw and power are refused during the delay.
      lockBattle();
      updateActiveCards();
      schedule(OPENING_DELAY, BattleAction::HandOver);
    }
  }
  event(battle::BATTLE_READY);
  return take();
}

void BattleEngine::makeEnemies(const BattleSetup& setup) {
  cardsEnemy.clear();
  if (mode_ != BattleMode::Raid) {
    cardsEnemy = GAMERULES::getEnemyUnits(difficulty, tier, setup.boardID, setup.setupID, setup.numObjectives,
                                          isTutorial, opponent != nullptr);
    return;
  }
  // A raided player with fewer cards than a battle needs (none at all, or a short deck) is filled
  // up with new tier-1 vikings, so that every battle fields ten.
  for (const auto& c : *setup.raidCards) {
    // Empty entries are skipped and cards beyond the maximum are dropped; the loop below fills
    // what is still short.
    if (c && cardsEnemy.size() < static_cast<std::size_t>(GAMERULES::CARDS_BATTLE_MAX))
      cardsEnemy.push_back(c);
  }
  while (cardsEnemy.size() < static_cast<std::size_t>(GAMERULES::CARDS_BATTLE_MAX)) {
    cardsEnemy.push_back(GAMERULES::getUnit(GAMERULES::getRandomMob(), 1, true));
  }
  // In a raid the heals follow the raided player's level, and without an opponent there are none.
  // A captain's were already set in init.
  opponentStrategyCards = opponent ? toU32(GAMERULES::getPlayerMaxStrategy(opponent->getLevel())) : 0;
}

void BattleEngine::takePlayerCards(const BattleSetup& setup) {
  cardsPlayer.clear();
  for (const auto& id : setup.selectedCardIDs) {
    auto card = player->getUnitByID(id);
    // The collection answers an unknown id with its first viking; a card is fielded once.
    if (!card || card->GUID != id) continue;
    if (std::find(cardsPlayer.begin(), cardsPlayer.end(), card) != cardsPlayer.end()) continue;
    card->initBattle(player.get());
    cardsPlayer.push_back(card);
  }
  // The reserve shrinks as cards are lined up, so the full list of fielded cards is kept apart.
  cardsUsedPlayer = cardsPlayer;
}

void BattleEngine::lineUp() {
  auto place = [this](Side s, int column, std::string_view firstTribe) {
    auto& from = reserve(s);
    if (from.empty()) return;
    // The reserve's size stands for "no card chosen yet". It survives the search when the first
    // battle finds no card of the wanted tribe, and a random card is then taken as in every other
    // column.
    std::size_t at = from.size();
    if (firstBattle && column == 0) {
      for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i]->unitType == firstTribe) {
          at = i;
          break;
        }
      }
    }
    if (at == from.size()) at = static_cast<std::size_t>(GAMERULES::pick(static_cast<int>(from.size())));
    columns(s)[static_cast<std::size_t>(column)] = from[at];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
  };
  // The sides take turns column by column, so their draws interleave. A side that runs out of
  // cards leaves its remaining columns null.
  for (int i = 0; i < COLUMNS; ++i) {
    place(Side::Player, i, kind::UNIT2);
    place(Side::Enemy, i, kind::UNIT1);
  }
}

void BattleEngine::sortReserve() {
  struct Keyed {
    std::string xp;  // compared as text, as the reserve always has been
    std::shared_ptr<UnitCard> card;
  };
  std::vector<Keyed> keyed;
  for (auto& c : cardsPlayer) keyed.push_back({numberText(c->xp), c});
  // Sorts by tribe, then higher tier first, then XP text, then profession; cards equal in all four
  // keep their order. As text, "100" comes before "20".
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
    const UnitCard& a = *x.card;
    const UnitCard& b = *y.card;
    if (a.unitType != b.unitType) return a.unitType < b.unitType;
    if (a.tier != b.tier) return a.tier > b.tier;
    if (x.xp != y.xp) return x.xp < y.xp;
    return a.profession < b.profession;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) cardsPlayer[i] = std::move(keyed[i].card);
}

void BattleEngine::rollReward() {
  reward = Reward();
  const double b = GAMERULES::getBattleReward(cardsUsedEnemy);
  reward.XP = roundHalfUp(b * player->getXpRate());
  const double g =
      (GOLD_FACTOR_TOP - GAMERULES::pick(static_cast<int>(PER_MILLE_GOLD_STEPS))) / GOLD_FACTOR_DIVISOR;
  reward.GOLD = roundHalfUp(b * player->getGoldRate() * g * GAMERULES::UNIT_GOLD_DECREASE);
  // A tutorial pays XP and gold only, and makes none of the draws below.
  if (isTutorial) return;
  // The size test comes first, so a player who has every avatar makes no draw here.
  if (player->unlockedAvatars.size() < GAMERULES::ICONS_AVATARS.size() &&
      GAMERULES::perMilleDraw() < GAMERULES::BATTLE_UNLOCKABLE_CHANCE) {
    reward.UNLOCKABLE = true;
  }
  if (GAMERULES::perMilleDraw() < GAMERULES::BATTLE_CHEST_CHANCE) {
    // A raid is fought at tier 0, for which no chest exists: its chest is the board's.
    const double chestTier = mode_ == BattleMode::Raid ? boardID : tier;
    reward.CARDS.push_back(GAMERULES::getChestCard(chestTier));
  }
}

// ---- clock ----------------------------------------------------------------------------------

Step BattleEngine::step() {
  Step s;
  if (timeline_.empty()) return s;
  const BattleTimer t = timeline_.pop();
  run(t);
  s.ran = true;
  s.outcomes = take();
  // Read after the action has run, so that a timer it has just queued counts.
  s.delay = delay();
  return s;
}

Outcomes BattleEngine::advance(double seconds) {
  // Fixed before the loop because each step moves the clock. From 10, advance(1) runs everything
  // due up to and including 11, also timers queued by those steps, and then leaves the clock at
  // 11.
  const double until = timeline_.now() + seconds;
  Outcomes all;
  while (timeline_.nextDue() <= until) {
    Step s = step();
    all.insert(all.end(), s.outcomes.begin(), s.outcomes.end());
  }
  timeline_.advanceTo(until);
  return all;
}

double BattleEngine::delay() const {
  const double due = timeline_.nextDue();
  return due == BattleTimeline::NEVER ? -1 : due - timeline_.now();
}

void BattleEngine::schedule(double delay, BattleAction a, Side s, int column, bool flag,
                            std::shared_ptr<UnitCard> card) {
  BattleTimer t;
  t.action = a;
  t.side = static_cast<int>(s);
  t.column = column;
  t.flag = flag;
  t.card = std::move(card);
  timeline_.after(delay, std::move(t));
}

Phase BattleEngine::phase() const {
  // The phase is worked out on each call and stored nowhere. An ended or ending battle decides
  // first; only a fighting one looks at the turn flags.
  switch (stage_) {
    case Stage::Ending:
      return Phase::Ending;
    case Stage::AwaitingXp:
      return Phase::AwaitingXp;
    case Stage::ShowingXp:
      return Phase::ShowingXp;
    case Stage::Won:
      return Phase::Won;
    case Stage::Lost:
      return Phase::Lost;
    case Stage::Fighting:
      break;
  }
  if (handOvers_ == 0) return Phase::Opening;
  // Aiming hides the turn's own phase, so it is tested before playerTurn.
  if (isSwapping || isBoosting) return Phase::Aiming;
  if (playerTurn) {
    if (playerRolling) return Phase::PlayerRolling;
    return attacking_ ? Phase::PlayerAttacks : Phase::PlayerTurn;
  }
  if (enemyRolling) return Phase::EnemyRolling;
  return attacking_ ? Phase::EnemyAttacks : Phase::EnemyTurn;
}

// ---- the player's commands ----------------------------------------------------------------

Reply BattleEngine::throwDie() {
  // A tap on a locked board is dropped here, whereas playerRoll passes it on to roll, which may
  // remember it.
  if (battleLocked || stage_ != Stage::Fighting) return {};
  return playerRoll();
}

Reply BattleEngine::playerRoll(int result) {
  Reply r;
  r.accepted = roll(result);
  r.outcomes = take();
  return r;
}

bool BattleEngine::roll(int result) {
  if (stage_ != Stage::Fighting || playerRolling || playerRolled) return false;
  if (!battleLocked && playerTurn) {
    // landed itself clears only playerRolling; this flag is what refuses a second throw
    // afterwards.
    playerRolled = true;
    lockPending = false;
    lockBattle();
    emit(OutcomeKind::Drawer, Side::Player, -1, 0, std::string(battle::DRAWER_CLOSE));
    // A positive result forces the face, as the power's six does; the default -1 leaves it to the
    // draw.
    if (result > 0) {
      playerResult = result;
    } else if (firstBattle) {
      playerResult = GAMERULES::pick(FIRST_BATTLE_FACES) + FIRST_BATTLE_PLAYER_LOW;
    } else {
      playerResult = GAMERULES::pick(DIE_FACES) + 1;
    }
    emit(OutcomeKind::Throw, Side::Player, -1, playerResult);
    playerRolling = true;
    return true;
  }
  // Auto-roll on a locked board remembers one throw, which unlockBattle makes later. It counts as
  // accepted although nothing is emitted yet, and a second one is refused.
  if (battleLocked && autoRoll && !lockPending) {
    lockPending = true;
    return true;
  }
  return false;
}

Reply BattleEngine::usePower() {
  Reply r;
  if (battleLocked || stage_ != Stage::Fighting || !playerTurn) return r;
  if (firstBattle) {
    event(battle::POWER_DISABLED);
    r.accepted = true;
    r.outcomes = take();
    return r;
  }
  if (powerValue < GAMERULES::POWER_TARGET || playerRolling || enemyRolling || playerRolled) return r;
  usePowerPlayer();
  r.accepted = true;
  r.outcomes = take();
  return r;
}

void BattleEngine::usePowerPlayer() {
  if (!firstBattle && playerTurn && !playerRolling && !enemyRolling && !playerRolled && !battleLocked &&
      powerValue >= GAMERULES::POWER_TARGET) {
    // Emptied before the throw, so one full meter gives one six. roll then locks the board.
    powerValue = 0;
    emit(OutcomeKind::PowerUsed, Side::Player);
    roll(DIE_FACES);
    sound(battle::SOUND_THUNDER);
  }
  // Remembered even right after a use; at the next unlock the empty meter then does nothing.
  if (battleLocked && autoRoll) powerPending = true;
}

Reply BattleEngine::setAutoRoll(bool on) {
  Reply r;
  if (on == autoRoll) return r;
  autoRoll = on;
  // Switching on in the middle of an open turn throws at once instead of waiting for the next
  // unlock.
  if (on && stage_ == Stage::Fighting && playerTurn && !playerRolling && !battleLocked && !playerRolled)
    roll();
  r.accepted = true;
  r.outcomes = take();
  return r;
}

Reply BattleEngine::landed(Side side) {
  Reply r;
  // A reference, so clearing it below changes the side's own flag and a repeated landing is
  // refused.
  bool& rolling = side == Side::Player ? playerRolling : enemyRolling;
  if (!rolling || stage_ != Stage::Fighting) return r;
  rolling = false;
  attackCards(side);
  r.accepted = true;
  r.outcomes = take();
  return r;
}

Reply BattleEngine::arrive() {
  Reply r;
  if (!autoWin || stage_ != Stage::Fighting) return r;
  // Goes straight to Won without fights or an XP display; the changed stage refuses a second call.
  endReady();
  r.accepted = true;
  r.outcomes = take();
  return r;
}

Reply BattleEngine::updateXP() {
  Reply r;
  if (stage_ != Stage::AwaitingXp) return r;
  startXpDisplay();
  r.accepted = true;
  r.outcomes = take();
  return r;
}

// ---- controls and views -------------------------------------------------------------------

void BattleEngine::lockBattle(bool exceptStrategies) {
  battleLocked = true;
  // Rewritten by every lock, so a plain lock also takes back an earlier exception for strategy
  // views.
  aimExceptStrategies_ = exceptStrategies;
}

void BattleEngine::unlockBattle() {
  // Cleared first, because roll and usePowerPlayer both test it. Either may lock the board again,
  // so callers can't count on it being open afterwards.
  battleLocked = false;
  aimExceptStrategies_ = false;
  if (!autoRoll) return;
  // The remembered power goes before a remembered throw: when it fires, its six is the turn's
  // throw and roll clears lockPending.
  if (powerPending) {
    powerPending = false;
    usePowerPlayer();
  } else if (lockPending) {
    lockPending = false;
    roll();
  }
}

bool BattleEngine::strategyTakesTaps(std::size_t view) const {
  return stage_ == Stage::Fighting && view < strategyTappable.size() && strategyTappable[view] &&
         (!battleLocked || aimExceptStrategies_);
}

// A card view drawn afresh plays one pending animation and clears its mark; a fallen card
// loses both marks. The cap on a card's XP holds only while no mark is pending, so the marks
// are cleared here exactly where a view would draw the card.
void BattleEngine::redrawCard(const std::shared_ptr<UnitCard>& card, Side s, int column) {
  if (!card) return;
  if (!card->alive) {
    card->levelUp = false;
    card->updateXP = false;
  } else if (card->levelUp) {
    // Only the level mark goes; a pending updateXP stays and plays at the next redraw.
    card->levelUp = false;
    emit(OutcomeKind::XpShown, s, column, 0, std::string(battle::SHOW_LEVEL));
  } else if (card->updateXP) {
    card->updateXP = false;
    emit(OutcomeKind::XpShown, s, column, 0, std::string(battle::SHOW_XP));
  }
}

void BattleEngine::redraw(Side s, int column) {
  redrawCard(columns(s)[static_cast<std::size_t>(column)], s, column);
}

void BattleEngine::redrawRow(Side s) {
  for (int i = 0; i < COLUMNS; ++i) redraw(s, i);
  emit(OutcomeKind::RowRedrawn, s);
}

void BattleEngine::redrawDrawer() {
  // Reserve cards stand in no column, which -1 tells the screen.
  for (const auto& c : cardsPlayer) redrawCard(c, Side::Player, -1);
}

void BattleEngine::chargePower(Side s, double points) {
  std::uint32_t& v = s == Side::Player ? powerValue : powerValueOpponent;
  // Points above the target are lost: a meter 5 short that gains 8 stops exactly at the target.
  v = std::min(toU32(v + points), GAMERULES::POWER_TARGET);
}

void BattleEngine::emit(OutcomeKind kind, Side s, int column, double amount, std::string text, int other) {
  Outcome o;
  o.kind = kind;
  o.side = s;
  o.column = column;
  o.amount = amount;
  o.text = std::move(text);
  o.other = other;
  out_.push_back(std::move(o));
}

void BattleEngine::sound(std::string_view name) {
  emit(OutcomeKind::Sound, Side::Player, -1, 0, std::string(name));
}

void BattleEngine::event(std::string_view name) {
  emit(OutcomeKind::Event, Side::Player, -1, 0, std::string(name));
}

void BattleEngine::label(Side s, int column, std::string_view kind, double amount) {
  emit(OutcomeKind::Label, s, column, amount, std::string(kind));
}

int BattleEngine::columnOf(Side s, const UnitCard* card) const {
  const auto& row = s == Side::Player ? activeCardsPlayer : activeCardsEnemy;
  // Compares identity, not contents; a null card would match the first empty column.
  for (int i = 0; i < COLUMNS; ++i) {
    if (row[static_cast<std::size_t>(i)].get() == card) return i;
  }
  return -1;
}

Outcomes BattleEngine::take() {
  Outcomes o;
  // The swap leaves out_ empty, so each outcome is handed out once.
  o.swap(out_);
  // A step returns a handful of outcomes: one allocation for them, not one for each doubling.
  out_.reserve(kOutcomesPerStep);
  return o;
}

}  // namespace rf
