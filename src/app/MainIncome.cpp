/*
 * Decides whether an income event is owed, runs it or puts it off, and pays it out over all the
 * boards. checkGlobalEvent compares the clock with the day and hour kept in the save; processTiles
 * then gathers income and losses through collect, applies the sum to the player and opens the
 * window. The reward is applied and saved before the player can close the window, so
 * removeEventReward pays nothing. checkGlobalEvent and resetEvent write the same two save keys and
 * must go on agreeing on what they mean.
 */
#include "app/MainIncome.h"

#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/text/TextField.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Tiles/Tile.h"
#include "model/TimeManager.h"
#include "model/board/BoardGenerator.h"
#include "model/board/BoardGrid.h"
#include "model/board/BoardReach.h"
#include "model/rules/GAMERULES.h"
#include "screens/GameScreens/EventReward.h"
#include "ui/MenuItems/Menu.h"
#include "ui/MenuItems/MenuItems.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/NumberManager.h"

namespace rf {

namespace {

constexpr std::string_view kGlobalDay = "globalDay";
constexpr std::string_view kGlobalHour = "globalHour";
constexpr std::string_view kDelayedEvent = "delayedEvent";
constexpr std::string_view kCardsDragged = "CARDS_DRAGGED_EVENT";
constexpr std::size_t kHintAboveCards = 4;
constexpr double kAdsPerEvent = 2;
constexpr double kWalls = 3;
constexpr double kIncome = 1;
// Must match the 04:00 edge of the table below; earlier hours belong to the night of the day
// before.
constexpr int kNightEnds = 4;

// A window: the hours it covers, its start hour and the hour its successor starts (a night
// window after midnight counts to 04:00).
struct Window {
  int from;
  int to;
  int start;
  int nextStart;
};
// The rows cover hours 0 to 23 without a gap. Both night rows start at 20, so 22:00 and 02:00 are
// one window; 28 is 04:00 of the next day, which keeps the countdown positive before midnight.
constexpr Window kWindows[] = {{4, 12, 4, 12}, {12, 20, 12, 20}, {20, 24, 20, 28}, {0, 4, 20, 4}};

const Window& windowAt(int hour) {
  for (const auto& w : kWindows) {
    if (hour >= w.from && hour < w.to) return w;
  }
  return kWindows[0];
}

// The day a window is recorded under: after midnight the night window still belongs to the day
// it began on, so that the new day's own night window is paid too.
double recordedDay(const LocalTime& now) {
  // At 02:00 on day 501 this gives 500, so the window of 20:00 on day 501 still counts as unpaid.
  const double today = TimeManager::totalDaysOf(now);
  return now.hour < kNightEnds ? today - 1 : today;
}

}  // namespace

MainIncome::Next MainIncome::checkGlobalEvent(bool freeEvent) {
  const LocalTime now = ModelServices::clock().local();
  const Window& w = windowAt(now.hour);
  const double day = TimeManager::totalDaysOf(now);
  const double storedDay = m_.save.get(kGlobalDay).real(0);
  // A missing hour reads as -1, at which no window starts, so a new save is due at its first
  // check.
  const bool otherHour = m_.save.get(kGlobalHour).real(-1) != w.start;
  // The same start hour may have been stored on an earlier day. After midnight a paid night is
  // stored one day back, so a difference of 1 is normal there and only a larger one is due.
  const bool due = otherHour || (now.hour < kNightEnds ? day - storedDay > 1 : day > storedDay);

  // At 21:30 this is 28 - 21 - 1 = 6 hours and 30 minutes.
  Next next{static_cast<double>(w.nextStart - now.hour - 1), static_cast<double>(60 - now.minute), due};
  const bool delayed = m_.save.text(kDelayedEvent) == keys::Yes && !m_.isUser && !m_.penaltyActive;
  if (!(due || freeEvent || delayed)) return next;
  if (canRunNow()) {
    m_.save.set(kDelayedEvent, keys::No);
    // A free event records nothing, so a window still owed stays owed. The hour must be stored
    // before processTiles, which reads it back to stamp the tiles.
    if (due && !freeEvent) {
      m_.save.set(kGlobalDay, recordedDay(now));
      m_.save.set(kGlobalHour, w.start);
    }
    processTiles();
  } else {
    // Kept in the save so that a free event put off here runs at a later check; a window that is
    // due stays due anyway, as its day and hour are not written.
    m_.save.set(kDelayedEvent, keys::Yes);
    m_.save.flush();
  }
  return next;
}

bool MainIncome::canRunNow() const {
  // An event waits for the board, for the income window already open, and for a battle, whose
  // tile it must not take while it is being fought for.
  return m_.stack.isBoardActive() && !m_.isShown("tutorialScreen") && !m_.isShown(kWindow) && !m_.isBattle;
}

void MainIncome::updateGlobalTimer(Event*) {
  // The check comes before the menu test, so an event can run even with no menu to show the
  // countdown.
  const Next next = checkGlobalEvent();
  if (!m_.menu) return;
  // Beside an hour figure the minutes run from 59 to 0, in the last hour from 60 to 1.
  const double minutes = next.hours > 0 ? next.minutes - 1 : next.minutes;
  std::string text = NumberManager::applyDecimals(minutes) + LangTool::translateQuick("#min");
  if (next.hours > 0) text = NumberManager::applyDecimals(next.hours) + LangTool::translateQuick("#h") + " " + text;
  m_.menu->child<DisplayObjectContainer>("eventSymbol").child<TextField>("valueText").setText(text);
}

void MainIncome::free_event(Event*) {
  m_.board.hideDebug();
  checkGlobalEvent(true);
}

// Marks the current window as paid without paying it, and drops an event that was put off.
void MainIncome::resetEvent() {
  const LocalTime now = ModelServices::clock().local();
  m_.save.set(kDelayedEvent, keys::No);
  m_.save.set(kGlobalDay, recordedDay(now));
  m_.save.set(kGlobalHour, windowAt(now.hour).start);
}

void MainIncome::processTiles() {
  if (m_.isRestoring) return;
  m_.boardView.checkBorderTiles();
  auto reward = std::make_shared<Reward>();
  reward->TYPE = "EVENT";
  std::vector<std::shared_ptr<Tile>> lost;
  const auto hour = static_cast<std::int32_t>(m_.save.get(kGlobalHour).real(-1));
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) {
    const Value tiles = m_.save.get(keys::boardTiles(b));
    if (!tiles.get(BoardGenerator::keyOf(1)).as<Tile>()) continue;  // a board never shown
    for (int id = 0; id < BoardGrid::kTiles; ++id) {
      auto tile = tiles.get(BoardGenerator::keyOf(id)).as<Tile>();
      if (!tile) continue;
      tile->eventHour = hour;
      collect(*tile, *reward, lost, tile);
      if (b == m_.boardID) m_.boardView.redrawTile(*tile);
    }
  }
  if (!lost.empty()) m_.boardView.updateConnectedTiles();
  // The special cards join before parseReward, so they are applied and shown together with the
  // earned ones.
  addNewPlayerCards(*reward);
  // Rounded once over the sum: three tiles of 0.4 gold give 1, where rounding each would give 0.
  reward->GOLD = roundHalfUp(reward->GOLD);
  reward->XP = roundHalfUp(reward->XP);
  m_.player->parseReward(*reward);
  empireReward = reward;
  showWindow(reward, lost);
  m_.online.sendEmpireSQL();
  // Raised only now: addNewPlayerCards above needs the count of earlier events, and
  // removeEventReward looks for 1 after the first.
  m_.save.set(keys::NumEvents, m_.save.get(keys::NumEvents).real(0) + 1);
  m_.progression.checkAlbum(reward->CARDS, true);
  m_.save.saveGame();
  m_.analytics.design("empire:income");
}

// A tile lost here pays nothing in the same event. Tiles with the wall objective and tutorial
// tiles are not put to tryInvasion at all. The last argument is the same tile as the first, passed
// as a shared pointer for the list of losses.
void MainIncome::collect(Tile& tile, Reward& reward, std::vector<std::shared_ptr<Tile>>& lost,
                         const std::shared_ptr<Tile>& own) {
  if (!tile.isOwned || tile.lost || BoardReach::isHazard(tile)) return;
  if (!tile.hasObjective(kWalls) && !MainBattle::isTileTutorial(tile) && GAMERULES::tryInvasion(tile.numBorders)) {
    tile.lost = true;
    lost.push_back(own);
    return;
  }
  if (!tile.hasObjective(kIncome)) return;
  const auto income = GAMERULES::getTileReward(tile, *m_.player);
  reward.GOLD += income->GOLD;
  reward.XP += income->XP;
  reward.CARDS.insert(reward.CARDS.end(), income->CARDS.begin(), income->CARDS.end());
}

void MainIncome::addNewPlayerCards(Reward& reward) const {
  const double events = m_.save.get(keys::NumEvents).real(0);
  // Replaces the card at that place, or appends when the reward is shorter, so an event that
  // earned no cards still gives the special one.
  const auto place = [&reward](std::size_t at, std::shared_ptr<Card> card) {
    if (reward.CARDS.size() > at) {
      reward.CARDS[at] = std::move(card);
    } else {
      reward.CARDS.push_back(std::move(card));
    }
  };
  if (events == 0) {
    const auto& tribes = GAMERULES::MOB_TYPES;
    auto first = GAMERULES::getUnit(tribes[static_cast<std::size_t>(GAMERULES::pick(3))], 1);
    first->profession = GAMERULES::pick(2) == 0 ? "BERSERKER" : "SHAMAN";
    first->originalTribe = "ALL";
    GAMERULES::initGender(*first);
    place(0, first);
    if (m_.tutorialStep == "EVENT") {
      const int tribe = GAMERULES::pick(3);
      auto second = GAMERULES::getUnit(tribes[static_cast<std::size_t>(tribe)], 1, true);
      second->profession = "Z_DEFAULT";
      second->originalTribe = "UNIT" + std::to_string(tribe + 1);
      place(1, second);
    }
  } else if (events == 1) {
    // A booster of the first tier and the first effect tier, with no draw for a better one.
    place(0, GAMERULES::getCard(kind::BOOSTER, 1, 0, true));
  }
}

void MainIncome::showWindow(const std::shared_ptr<Reward>& reward, const std::vector<std::shared_ptr<Tile>>& lost) {
  eventReward = ClipLibrary::current()->makeAs<EventReward>("EventReward");
  eventReward->initReward(reward, m_.player.get(), lost);
  eventReward->on(popup::kCloseWindow, this, "close", [this](Event& e) { removeEventReward(&e); });
  // Five cards or more bring the swipe hint, until the first drag stores the flag.
  if (!m_.save.has(kCardsDragged) && reward->CARDS.size() > kHintAboveCards) {
    eventReward->helpSwiper.show();
    eventReward->on("DRAGGING_CHECK", this, "dragged", [this](Event& e) { unitsDraggedEvent(&e); });
  }
  m_.stack.open(eventReward, kWindow);
}

void MainIncome::unitsDraggedEvent(Event*) {
  m_.save.set(kCardsDragged, keys::Ok);
  m_.save.flush();
  if (eventReward) eventReward->helpSwiper.hide();
}

void MainIncome::removeEventReward(Event*) {
  // A second close finds the window gone and goes straight to the tutorial check, so the ad count
  // is not raised twice.
  if (m_.isShown(kWindow)) {
    m_.stack.close(kWindow);
    eventReward = nullptr;
    m_.stack.unlockBoard();
    if (m_.save.get(keys::NumEvents).real(0) == 1 && m_.menu) {
      if (auto* quest = dynamic_cast<menu::DailyQuestGfx*>(m_.menu->getChildByName("questSymbol"))) quest->hide(false);
    }
    m_.save.set(keys::AdsShown, m_.save.get(keys::AdsShown).real(0) + kAdsPerEvent);
    m_.ads.showLargeBanner();
    for (const char* name : {"rewardBox", "gameInfo"}) {
      // A box that is still attached but hidden is added again and shown, now that the window is
      // gone.
      auto box = m_.childPtrByName(name);
      if (!box || box->visible()) continue;
      m_.addChild(box);
      box->setVisible(true);
    }
  }
  m_.progression.checkTutorials("DAILY");
}

}  // namespace rf
