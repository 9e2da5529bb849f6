/*
 * Runs the mining game from tap to payment. A tap is compared with the side of the lowest row: a
 * good one may place a new deposit, pays what the broken row held and moves the column on, while a
 * wrong one locks practice briefly or ends a scored game. The column reports the start and the
 * loss of a fall through events, and this screen answers by freezing the controls or settling the
 * result. Score, session totals and mode live here, lasting progress in the player. Call init
 * before the first tap, because paying needs the player.
 */
#include "screens/MiniGame2/MiniGame2.h"

#include <cmath>

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/ItemRow.h"
#include "screens/MiniGame2/MiningFrame.h"
#include "ui/Bitmaps/MiningBitmaps.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/MenuItems/MenuItems.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/Tabs/TabsStore.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr std::string_view kLeft = "left";
constexpr std::string_view kRight = "right";
constexpr std::string_view kTiles = "TILES";
constexpr std::string_view kBackground = "BACKGROUND.jpg";
constexpr std::string_view kButtonFrame = "BUTTON_HACK";
constexpr double kTopMiningLevel = 20;
// The result panel is as tall as what it shows: the rank line (kept for the game server's
// answer), the achievement when one was reached, then the retry button.
constexpr double kRetryPanelMargin = 22;
constexpr double kAchievementHeight = 110;

std::string whole(double v) { return NumberManager::applyDecimals(v); }

}  // namespace

// Members are initialised in the order the class declares them, so retryScreen has to stay
// declared ahead of resultText and rankText, which are looked up through it.
MiniGame2::MiniGame2()
    : itemCollection(std::make_shared<ItemCollection>()),
      tabs(child<TabsStore>("tabs")),
      practiceBox(child<DisplayObjectContainer>("resourceItems").child<CheckBox>("practiceBox")),
      currentText(child<DisplayObjectContainer>("resourceItems").child<TextField>("currentText")),
      personalText(child<DisplayObjectContainer>("resourceItems").child<TextField>("personalText")),
      cardGfx(child<DisplayObjectContainer>("cardItems").child<CardGraphics>("cardGfx")),
      skillMeter(child<SkillMeter>("skillMeter")),
      retryScreen(child<MovieClip>("retryScreen")),
      resultText(retryScreen.child<TextField>("resultText")),
      rankText(retryScreen.child<TextField>("rankText")),
      apItem(child<menu::AP>("apItem")),
      currencyItem(child<menu::CounterItem>("currencyItem")) {
  itemCollection->setName("itemCollection");
  child<DisplayObjectContainer>("column").addChild(itemCollection);
  practiceBox.setChecked(false);
  currentText.setVisible(false);
  personalText.setVisible(false);
  updateSession();
  apItem.init(0);
  tabs.initItems(kGold, kVikingXp, kTiles);
  tabs.item3.setVisible(false);
  selectedTab = tabs.selectedTab;
  tabs.on("SWITCH", this, "tab", [this](Event&) { tabUpdated(); });
  child("cardItems").setVisible(false);
  LangTool::translate("#mining", child<TextField>("lang_mining"));
  auto& resources = child<DisplayObjectContainer>("resourceItems");
  LangTool::translate("#mining_challenge", resources.child<TextField>("lang_challenge"));
  LangTool::translate("#achievements",
                      resources.child<DisplayObjectContainer>("rewardsBtn").child<TextField>("textValue"));
  practiceBox.on("CHECKED", this, "practice", [this](Event&) { practicePressed(); });
  child("leftBtn").on(events::MouseDown, this, "left", [this](Event&) { tap(kLeft); });
  child("rightBtn").on(events::MouseDown, this, "right", [this](Event&) { tap(kRight); });
  child("helpArea").on(events::MouseDown, this, "help", [this](Event&) {
    pulse(child("leftBtn"), Zoomer::kScale);
    pulse(child("rightBtn"), Zoomer::kScale);
  });
  // While a scored fall runs, the tabs and the practice box cannot be used, so neither can restart
  // the game midway; gameOver gives them back.
  itemCollection->on(miningEvents::GameStarted, this, "started", [this](Event&) { setControlsTappable(false); });
  itemCollection->on(miningEvents::GameOver, this, "over", [this](Event&) { gameOver(); });
  auto& retry = retryScreen.child<DisplayObjectContainer>("retryBtn");
  LangTool::translate("#retry", retry.child<TextField>("textValue"));
  retry.on(events::MouseDown, this, "retry", [this](Event&) { startGame(); });
  auto& reward = retryScreen.child<DisplayObjectContainer>("achievementReward");
  LangTool::translate("#achievement", reward.child<TextField>("lang_achievement"));
  auto& text = cardGfx.textBtn;
  text.setVisible(true);
  if (auto* label = text.getChildByName("textValue")) {
    if (auto* field = dynamic_cast<TextField*>(label)) LangTool::translate("#change", *field);
  }
  cardGfx.on(events::MouseDown, this, "card", [this](Event&) { dispatch(miningEvents::CardSelected, false); });
  isPractice = true;
  // Runs before a player is known, so startGame must not touch player_.
  startGame();
}

// The column is a shared object and may outlive the screen, so its fall is stopped here before it
// can report a loss to a screen that is gone.
MiniGame2::~MiniGame2() { itemCollection->stopFall(); }

void MiniGame2::init(std::shared_ptr<Player> player, bool free) {
  player_ = std::move(player);
  freeTry = free;
  auto& background = child<DisplayObjectContainer>("background");
  if (MiningBitmaps::has(kBackground)) background.addChild(MiningBitmaps::getBitmap(kBackground));
  for (auto side : {kLeft, kRight}) {
    auto& pick = child<DisplayObjectContainer>(side == kLeft ? "leftBtn" : "rightBtn").child<DisplayObjectContainer>("pick");
    auto frame = std::make_shared<MiningFrame>(kButtonFrame, side == kRight);
    pick.addChild(frame);
  }
  updatePersonal();
  // Only the first init sets the starting level. Left at -1, showLevel would take the player's
  // present level for a new one and pay the level bonus just for opening the screen.
  if (oldSkill < 0) oldSkill = player_->getMiningLevel();
  showLevel();
  startGame();
  // The first deck entry that resolves to a unit becomes the chosen card; other ids are passed
  // over. With no unit, no card is chosen here.
  for (const auto& id : player_->cardDeck) {
    if (auto unit = player_->getUnitByID(id)) {
      refreshSelectedCard(unit);
      break;
    }
  }
}

// Starts a fresh game in the mode the box shows: checked means scored, unchecked means practice.
// Callers that want a certain mode set the box first.
void MiniGame2::startGame() {
  retryScreen.setVisible(false);
  score = 0;
  newHigh = false;
  rankText.setText("");
  isPractice = !practiceBox.isChecked;
  itemCollection->reset(isPractice);
  gameActive = true;
  if (!isPractice) showScore();
}

void MiniGame2::showScore() {
  currentText.setText(LangTool::translateQuick("#score") + ": " + whole(score));
}

void MiniGame2::tap(std::string_view side) {
  if (!gameActive || itemCollection->rows.empty()) return;
  if (itemCollection->currentRow().CORRECT == side) {
    correct();
  } else {
    wrong();
  }
}

void MiniGame2::correct() {
  // A free try guarantees a deposit on the first good tap after init. It is used up by that tap
  // even when tryMining would have succeeded alone.
  if (GAMERULES::tryMining(skillLevel) || freeTry) {
    freeTry = false;
    reward = GAMERULES::getMiningReward(*player_, -1, selectedTab == kVikingXp);
    // Has to come before removeCurrent, whose new top row takes the deposit. With seven rows, six
    // others lie below it, so it is paid on the seventh good tap after this one.
    itemCollection->setDeposit(reward);
  }
  ++score;
  if (!isPractice) showScore();
  // Paid before the break, while the lowest row is still the one that was tapped.
  pay(itemCollection->currentRow().reward);
  itemCollection->removeCurrent();
  if (isPractice) {
    practiceBox.setMouseEnabled(false);
    if (auto* s = Scheduler::current()) {
      s->delayedCall(kLockSeconds, this, "practiceBox", [this] { practiceBox.setMouseEnabled(true); });
    }
  }
}

void MiniGame2::wrong() {
  dispatch(miningEvents::VibrateShort, true);
  if (!isPractice) {
    // A lost fall stops itself, but a wrong tap has to stop it here, or the column would go on
    // falling behind the result and report a second game over.
    itemCollection->stopFall();
    gameOver();
    return;
  }
  lock(true);
  if (auto* s = Scheduler::current()) s->delayedCall(kLockSeconds, this, "unlock", [this] { lock(false); });
}

void MiniGame2::lock(bool locked) {
  // Clearing gameActive makes tap ignore calls that do not come through the buttons as well. The
  // tabs and box are held too, so no new game starts during the half second.
  gameActive = !locked;
  for (auto name : {"leftBtn", "rightBtn"}) child(name).setMouseEnabled(!locked);
  setControlsTappable(!locked);
  if (locked) {
    itemCollection->setTint(0x000000, kLockTint);
  } else {
    itemCollection->clearTint();
  }
}

void MiniGame2::setControlsTappable(bool on) {
  practiceBox.setMouseEnabled(on);
  tabs.setMouseChildren(on);
}

// Pays for one good tap; a null deposit means plain stone. Every tap trains the skill by one
// increase and a gold deposit by two, one in its branch and one at the end. A deposit that is
// neither gold nor points goes to the chosen card as experience, and is dropped when no card is
// chosen.
void MiniGame2::pay(const std::shared_ptr<Reward>& deposit) {
  if (selectedTab == kVikingXp) updateCards = true;
  auto& p = *player_;
  if (!deposit) {
    dispatch(miningEvents::SoundMining, true);
  } else {
    dispatch(miningEvents::SoundSuccess, true);
    if (deposit->TYPE == kind::GOLD) {
      p.miningSkill += GAMERULES::MINING_INCREASE;
      sessionIncome += toU32(deposit->GOLD);
      p.gold += deposit->GOLD;
      updateSession();
      pulse(currencyItem.icon(), Zoomer::kScale);
    } else if (deposit->TYPE == kind::AP) {
      // Straight onto the points, past 100 if so; the regeneration cycle is left alone.
      sessionIncomeAp += deposit->AP;
      p.ap += deposit->AP;
      updateSession();
    } else if (selectedCard) {
      selectedCard->increaseXP(deposit->XP);
      cardGfx.refreshUnitXP(true);
    }
  }
  p.miningSkill += GAMERULES::MINING_INCREASE;
  showLevel();
}

void MiniGame2::showLevel() {
  if (!player_) return;
  const auto level = LevelManager::getLevel("mining", player_->miningSkill);
  skillLevel = level.lvl;
  // From level 20 on the meter gets a fixed 0 of 1 in place of the progress towards a next level.
  if (level.lvl >= kTopMiningLevel) {
    skillMeter.setSkill(0, 1);
  } else {
    skillMeter.setSkill(level.gain, level.target);
  }
  skillMeter.setText(LangTool::translateQuick("#skill", false, true) + ": " + whole(level.lvl));
  // Below here runs only on a newly reached level. oldSkill remembers the highest level already
  // rewarded, so each is paid once, and a jump from 4 to 6 in one tap pays a single bonus.
  if (level.lvl <= oldSkill) return;
  oldSkill = level.lvl;
  pulse(skillMeter, kLevelPulseScale);
  const double bonus = roundHalfUp(GAMERULES::AP_MAX / 4);
  player_->ap += bonus;
  sessionIncomeAp += toU32(bonus);
  updateSession();
  pulse(apItem.icon(), Zoomer::kScale);
  dispatch(miningEvents::LevelUp, false);
}

// Settles a finished scored game, whether the column passed the line or a wrong tap ended it. The
// player's records are updated before the result is announced, then the retry panel opens and the
// controls come back.
void MiniGame2::gameOver() {
  resultText.setText(LangTool::translateQuick("#score") + ": " + whole(score));
  auto& p = *player_;
  // Equalling the best score is not a new high. The record is written first because updatePersonal
  // reads it from the player.
  if (score > p.miniGameHighscore) {
    p.miniGameHighscore = score;
    updatePersonal();
    newHigh = true;
  }
  std::uint32_t crystals = 0;
  for (std::uint32_t i = 0; i < GAMERULES::MINIGAME_ACH_TARGETS; ++i) {
    const std::uint32_t target = GAMERULES::MINIGAME_ACH_BASE + i * GAMERULES::MINIGAME_ACH_INCREASE;
    // miniGameAchievements counts the targets already paid, so each target pays once for a player.
    // With 2 stored and a score that reaches the fourth target, i = 2 and i = 3 pay and the count
    // becomes 4.
    if (score >= target && i + 1 > p.miniGameAchievements) {
      p.miniGameAchievements = i + 1;
      crystals += GAMERULES::MINIGAME_ACH_REWARD;
    }
  }
  auto& achievement = retryScreen.child<DisplayObjectContainer>("achievementReward");
  achievement.setVisible(crystals > 0);
  if (crystals > 0) {
    achievement.child<TextField>("textValue").setText(whole(crystals));
    p.crystals += crystals;
  }
  layoutRetry(crystals > 0);
  // Sent after the highscore, achievements and crystals are written but before miniGameCount
  // grows; moving it changes what a listener finds in the player.
  dispatch(miningEvents::StoreResult, false);
  p.miniGameCount += score;
  retryScreen.setVisible(true);
  gameActive = false;
  setControlsTappable(true);
}

void MiniGame2::layoutRetry(bool achievement) {
  auto& reward = retryScreen.child("achievementReward");
  auto& retry = retryScreen.child("retryBtn");
  auto& panel = retryScreen.child("panel");
  // The designed places are read before anything is moved. Reading them again on later calls would
  // start from the shifted button and raise it by another 110 each time.
  if (!retryLayout_) retryLayout_ = RetryLayout{reward.y(), retry.y()};
  // Without an achievement the button takes up its space: a designed y of 300 would become 190.
  const double retryY = achievement ? retryLayout_->retryY : retryLayout_->retryY - kAchievementHeight;
  reward.setY(retryLayout_->rewardY);
  retry.setY(retryY);
  // The panel's height runs from its own top to the button's lower edge plus the margin, so the
  // button has to be placed first.
  panel.setHeight(retryY + retry.height() + kRetryPanelMargin - panel.y());
}

void MiniGame2::tabUpdated() {
  selectedTab = tabs.selectedTab;
  const bool gold = selectedTab == kGold;
  child("resourceItems").setVisible(gold);
  child("cardItems").setVisible(!gold);
  if (!gold) {
    // Cleared before startGame, which reads the box, so the experience tab always begins in
    // practice.
    practiceBox.setChecked(false);
    currentText.setVisible(false);
    personalText.setVisible(false);
  }
  startGame();
}

void MiniGame2::practicePressed() {
  const bool scored = practiceBox.isChecked;
  currentText.setVisible(scored);
  personalText.setVisible(scored);
  if (scored) {
    startGame();
  } else {
    // The game goes on without a fall.
    isPractice = true;
    itemCollection->stopFall();
    // The column keeps its own practice flag. If only the screen's were changed, the next break
    // would start the fall again.
    itemCollection->isPractice = true;
  }
}

// Passing null clears the choice but leaves the old picture in place; experience deposits are then
// not paid to any card.
void MiniGame2::refreshSelectedCard(std::shared_ptr<UnitCard> card) {
  selectedCard = std::move(card);
  if (selectedCard) cardGfx.init(selectedCard, player_.get());
  cardGfx.textBtn.setVisible(true);
}

// Shows 0 until a player is set; extra is appended as given, so it has to bring its own separator.
void MiniGame2::updatePersonal(const std::string& extra) {
  const std::uint32_t best = player_ ? player_->miniGameHighscore : 0;
  personalText.setText(LangTool::translateQuick("#my_best") + ": " + whole(best) + extra);
}

void MiniGame2::updateSession() {
  currencyItem.setValue(whole(sessionIncome));
  // The cast makes the lookup of setValue start in CounterItem, the same class the currency
  // counter uses.
  static_cast<menu::CounterItem&>(apItem).setValue(whole(sessionIncomeAp));
}

void MiniGame2::dispose() {
  // The fall ends before the pictures are released, so no later frame moves the column.
  itemCollection->stopFall();
  MiningBitmaps::removeBitmaps();
}

void MiniGame2::pulse(DisplayObject& target, double scale) {
  auto* tweens = Tweens::current();
  if (!tweens) return;
  // A running pulse is finished first. Otherwise the scale read next could be half-grown, and
  // quick pulses would leave the target larger each time.
  tweens->killTweensOf(target, true);
  const double sx = target.scaleX(), sy = target.scaleY();
  // One repeat with yoyo goes out and back, each way taking 0.25 s: a scale of 1 with a factor of
  // 1.2 grows to 1.2 and returns to 1.
  tweens->to(target, kPulseSeconds / 2,
             {.scaleX = sx * scale, .scaleY = sy * scale, .repeat = 1, .yoyo = true, .owner = this});
}

}  // namespace rf
