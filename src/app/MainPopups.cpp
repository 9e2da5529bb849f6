/*
 * Builds the app's popups from library clips, wires their buttons to methods here or in the other
 * parts of Main, and puts them on the stage. The refill box, the crystal box and the settings
 * screen are also kept in a pointer on Main: while it is set a second one is not opened, so the
 * matching hide method must clear it. The refill flow shares m_.currentApCost, which is set when
 * its box opens and read when a button is pressed. Purchases, the tutorial and the store are
 * passed on to their own parts.
 */
#include "app/MainPopups.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/HelpTypes.h"
#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/store/SaveStore.h"
#include "engine/text/TextField.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Settings.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/Menu.h"
#include "ui/MenuItems/Toast.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/DebugBar.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/FPSCounter.h"
#include "ui/popups/GameInfo.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/MoreCrystals.h"
#include "ui/popups/PopupKit.h"
#include "ui/popups/RefillScreen.h"
#include "ui/popups/SettingsScreen.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/util/FontManager.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

// The debug bar's card grants: its type and how many random cards it gives.
struct DebugCards {
  std::string_view type;
  int amount;
};
constexpr DebugCards kDebugCards[] = {{"cards10", 10}, {"cards50", 50}};

// Makes a clip and returns it as its class. A symbol linked to another class throws ClipError at
// once, so callers can use the result without a null test.
template <class T>
std::shared_ptr<T> make(std::string_view symbol) {
  auto made = std::dynamic_pointer_cast<T>(ClipLibrary::current()->make(symbol));
  if (!made) throw ClipError("symbol \"" + std::string(symbol) + "\" is not made as its class");
  return made;
}

std::string whole(double v) { return NumberManager::applyDecimals(v); }

}  // namespace

bool MainPopups::dimmedBelow() const {
  if (m_.isShown("gameInfo") || m_.isShown("dialog") || m_.isShown("cardBox")) return true;
  // The reward box can be on the stage but hidden, so its visibility is tested too.
  auto* reward = m_.getChildByName("rewardBox");
  return reward && reward->visible();
}

void MainPopups::showFeedbackDialog(std::string_view titleKey, std::string_view textKey, std::string_view x,
                                    std::string_view y, std::string_view z) {
  auto dialog = make<Dialog>("Dialog");
  dialog->show(titleKey, textKey, x, y, z);
  if (titleKey == "#daily_quest") m_.tutorial.dailyDialogShown(*dialog);
  dialog->setName("dialog");
  // This is asked before addChild: once on the stage, the new dialog would itself count as a box
  // below and lose its backdrop.
  if (dimmedBelow()) dialog->clearBackdrop();
  m_.addChild(dialog);
}

// Looks up the header, text and fill-in values that belong to a help type. A box with its own
// wording calls showGameInfoBox directly.
void MainPopups::showGameInfo(std::string_view type) {
  const auto help = helpTypeOf(type);
  showGameInfoBox(help.header, help.text, type, help.x, help.y);
}

void MainPopups::showGameInfoBox(std::string_view header, std::string_view text, std::string_view type,
                                 std::string_view x, std::string_view y, std::string_view z, bool translate) {
  auto box = make<GameInfo>("GameInfo");
  box->setName("gameInfo");
  box->on(popup::kCloseWindow, this, "hide", [this](Event& e) { hideGameInfo(&e); });
  box->showInfo(type);
  // A help box that follows another one keeps its frame. The test has to come before this box is
  // added, since both have the same name.
  if (m_.isShown("gameInfo")) box->keepFrame();
  box->show(header, text, x, y, z, translate);
  if (dimmedBelow()) box->clearBackdrop();
  m_.addChild(box);
}

// Closing is left to the tutorial, which is told that the help box was closed.
void MainPopups::hideGameInfo(Event*) { m_.tutorial.helpBoxClosed(); }

// The confirmation and its table of paid items live with the purchases.
void MainPopups::showBuyConfirm() { m_.purchases.showBuyConfirm(); }
void MainPopups::cancelBuy(Event* event) { m_.purchases.cancelBuy(event); }

void MainPopups::showMoreCrystals() {
  if (m_.moreCrystals) return;
  auto box = make<MoreCrystals>("MoreCrystals");
  popup::onPress(*box, "closeBtn", this, "close", [this] { hideMoreCrystals(); });
  // The store opens above the box, which stays open beneath it.
  popup::onPress(*box, "shopBtn", this, "shop", [this] { m_.progression.showStore(); });
  m_.moreCrystals = box;
  box->setName("moreCrystals");
  m_.addChild(box);
}

void MainPopups::hideMoreCrystals(Event*) {
  m_.stack.close("moreCrystals");
  // Without this reset the guard in showMoreCrystals would stop the box from ever opening again.
  m_.moreCrystals = nullptr;
}

// The refill is free until the FreeRefill key exists; confirmSpendCrystals writes it after the
// first refill.
bool MainPopups::freeRefill() const { return !m_.save.has(keys::FreeRefill); }
// The value is the one showRefillScreenAp stored, so that method must have run before the cost is
// read.
double MainPopups::refillCost() const { return m_.currentApCost; }

// Opens the refill box, or the penalty help while a penalty runs. Price, remaining time and button
// states are worked out once, as the box opens; the handlers read the player's crystals again on a
// press.
void MainPopups::showRefillScreenAp(Event*) {
  if (m_.penaltyActive) {
    showGameInfo("PENALTY");
    return;
  }
  if (m_.refillScreen) return;
  auto box = make<RefillScreen>("RefillScreen");
  LangTool::translate("#invasion_points", popup::field(*box, "titleText"), true, false, true);
  auto& info = popup::field(*box, "infoText");
  LangTool::translate("#refill_points_options", info);
  const bool full = m_.player->ap >= GAMERULES::AP_MAX;
  const bool free = freeRefill();
  m_.currentApCost = free ? 0 : GAMERULES::AP_REFILL_COST;
  const double cycleMinutes = GAMERULES::AP_MINUTES;
  // Passed minutes are rounded down, so the time left is rounded up: in a 10 minute cycle a tick
  // of 125 seconds gives 10 - 2 = 8. With full points the whole cycle is shown, with "up to"
  // before it.
  const double minutes = full ? cycleMinutes : cycleMinutes - std::floor(m_.apTick / 60);
  if (full) m_.currentApCost = GAMERULES::AP_REFILL_COST;
  const std::string time = full ? LangTool::translateQuick("#up_to") + " " + whole(cycleMinutes) : whole(minutes);
  const std::string unit = LangTool::translateQuick(minutes == 1 ? "#minute" : "#minutes") + ".";
  popup::fillField(info, time + " " + unit);
  auto& buy = box->child<DisplayObjectContainer>("buyBtn");
  buy.child("freeText").setVisible(free);
  buy.child("costText").setVisible(!free);
  buy.child("crystalIcon").setVisible(!free);
  if (free) {
    LangTool::translate("#free", popup::field(buy, "freeText"));
    box->zoom();
  } else {
  }
  popup::field(buy, "costText").setText(whole(m_.currentApCost));
  LangTool::translate("#watch_advert", popup::field(box->child<DisplayObjectContainer>("tapBtn"), "textValue"));
  buy.child("buyTint").setVisible(full);
  // With full points there is nothing to buy. Both the button and its children are switched off,
  // so that a press on a child does not get through either.
  buy.setMouseEnabled(!full);
  buy.setMouseChildren(!full);
  // The tint only marks that the crystals fall short. The button can still be pressed, and then
  // leads to the box for more crystals.
  buy.child("tint").setVisible(!free && m_.player->crystals < m_.currentApCost);
  box->child("confirmScreen").setVisible(false);
  popup::onPress(*box, "buyBtn", this, "buy", [this] {
    // Crystals can change while the box is open, for instance through the store, so they are
    // compared on the press.
    if (m_.player->crystals < refillCost()) {
      hideRefillScreen();
      showMoreCrystals();
      return;
    }
    // A free refill costs nothing and so skips the question whether to spend crystals.
    if (freeRefill()) {
      confirmSpendCrystals();
      return;
    }
    // The handler reaches the box through m_.refillScreen, which is set further down, before the
    // box is on the stage and can be pressed.
    auto& confirm = m_.refillScreen->child<ConfirmBuy>("confirmScreen");
    auto& text = popup::field(confirm, "infoText");
    LangTool::translate("#refill_points_confirm", text);
    popup::fillField(text, whole(m_.currentApCost), whole(GAMERULES::AP_MAX));
    confirm.centreText();
    confirm.setVisible(true);
  });
  auto& confirm = box->child<DisplayObjectContainer>("confirmScreen");
  popup::onPress(confirm, "yesBtn", this, "yes", [this] { confirmSpendCrystals(); });
  popup::onPress(confirm, "noBtn", this, "no", [this] { hideConfirmRefill(); });
  popup::onPress(*box, "closeBtn", this, "close", [this] { hideRefillScreen(); });
  popup::onPress(*box, "miningBtn", this, "mining", [this] { m_.progression.showMiningGame(); });
  popup::onPress(*box, "tapBtn", this, "video", [this] { m_.progression.playVideoForPoints(); });
  m_.refillScreen = box;
  box->setName("refillScreen");
  m_.addChild(box);
  m_.ads.checkFyber();
}

void MainPopups::hideRefillScreen(Event*) {
  m_.stack.close("refillScreen");
  m_.refillScreen = nullptr;
}

// Only the question is hidden; the refill box stays open. The pointer may already be empty, which
// does nothing.
void MainPopups::hideConfirmRefill(Event*) {
  if (m_.refillScreen) m_.refillScreen->child("confirmScreen").setVisible(false);
}

// Pays for the refill and carries it out. The cost is read once at the start and used for the
// test, the payment and the reports, so they agree. With too few crystals nothing is taken.
void MainPopups::confirmSpendCrystals(Event*) {
  const double cost = refillCost();
  if (m_.player->crystals < cost) {
    hideRefillScreen();
    showMoreCrystals();
    return;
  }
  m_.player->crystals -= cost;
  m_.analytics.design("Crystals:Refilled", cost);
  // Spending is reported as a negative amount: a cost of 20 goes out as -20.
  ModelServices::reportResource("crystals", -toS32(cost), "game");
  // The points are set to the maximum, not added to, so a refill cannot go beyond it.
  m_.player->ap = GAMERULES::AP_MAX;
  m_.save.set(keys::ExtraSeconds, 0);
  m_.save.flush();
  m_.points.resetApTimer();
  hideRefillScreen();
  // The mark is set after the refill is done, so freeRefill gives true for the whole of the first
  // one. The saveGame that follows comes after both changes.
  if (freeRefill()) m_.save.set(keys::FreeRefill, keys::Ok);
  m_.save.saveGame();
}

// Prepares a message box without showing it. The caller first gives it its content with
// initMessage or initVersion, then opens it on the stack under the name "messageBox", which
// removeMessageBox closes.
std::shared_ptr<MessageBox> MainPopups::getMessageBox() {
  auto box = make<MessageBox>("MessageBox");
  box->web = m_.services.web;
  box->androidStoreUrl = m_.services.settings.storeUrl;
  box->iosStoreUrl = m_.services.settings.storeUrl;
  box->init(m_.isAndroid);
  box->setName("messageBox");
  box->on(popup::kCloseWindow, this, "remove", [this](Event& e) { removeMessageBox(&e); });
  popup::onPress(*box, "closeBtn", this, "close", [this] { removeMessageBox(); });
  return box;
}

void MainPopups::removeMessageBox(Event*) { m_.stack.close("messageBox"); }

void MainPopups::showSettings(Event*) {
  if (m_.settingsScreen) return;
  auto screen = make<SettingsScreen>("SettingsScreen");
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideSettings(&e); });
  // The screen reports changes by events and does not save by itself; the handlers here do the
  // saving, sending and switching.
  screen->on("UPDATE", this, "update", [this](Event&) { m_.save.saveGame(); });
  screen->on("UPDATE_SQL", this, "sql", [this](Event& e) { m_.online.sendPrivacySQL(&e); });
  screen->on("MUSIC", this, "music", [this](Event& e) { m_.audio.switchMusic(&e); });
  screen->on("CHECK_SOCIAL", this, "social", [this](Event& e) { checkSettingsSocial(&e); });
  static constexpr std::pair<std::string_view, std::string_view> kHelp[] = {
      {"helpBtnRefill", "SETTINGS_AUTOREFILL"}, {"helpBtnNotifications", "SETTINGS_NOTIFICATIONS"},
      {"helpBtnNight", "SETTINGS_NIGHT"}, {"helpBtnHighscores", "SETTINGS_HIGHSCORES"},
      {"helpBtnSocial", "SETTINGS_SOCIAL"}};
  for (const auto& [button, type] : kHelp) {
    // The type is copied into the lambda by name because C++17 does not let a lambda capture a
    // structured binding directly. The views point to string literals, so they stay valid for as
    // long as the handler does.
    popup::onPress(*screen, button, this, std::string(button), [this, type = type] { showGameInfo(type); });
  }
  // The board is hidden while the settings are open; hideSettings shows it again, so the two must
  // stay paired.
  m_.board.hideBoard();
  screen->init(m_.settings);
  m_.settingsScreen = screen;
  m_.stack.open(screen, "settingsScreen");
}

void MainPopups::hideSettings(Event*) {
  m_.stack.close("settingsScreen");
  m_.settingsScreen = nullptr;
  m_.board.showBoard();
}

// Decides on a press on the social box, which has already changed its tick. Either the press is
// refused and the tick goes back, or the new state is stored, sent and saved.
void MainPopups::checkSettingsSocial(Event*) {
  if (!m_.settingsScreen) return;
  auto& box = m_.settingsScreen->box("socialBox");
  // Allies and a wanted level live in the social lists: while either exists the switch stays.
  std::string_view refusal;
  if (!m_.save.get(keys::FriendObjects).list().empty()) {
    refusal = "#social_warning";
  } else if (m_.player && m_.player->getWantedLevel() > 0) {
    refusal = "#social_warning2";
  }
  // An empty refusal means that neither reason applies. With both present, the allies' warning is
  // the one shown, since it is tested first.
  if (!refusal.empty()) {
    refuseSettingsSocial(refusal);
    return;
  }
  // The setting is written before the send and the save, so both come after the change.
  m_.settings->social = box.isChecked;
  m_.online.sendPrivacySQL();
  m_.save.saveGame();
}

void MainPopups::refuseSettingsSocial(std::string_view textKey) {
  showFeedbackDialog("#social", textKey);
  // The press already flipped the box: it shows the switch as it stays.
  if (m_.settingsScreen) m_.settingsScreen->box("socialBox").setChecked(m_.settings->social);
}

void MainPopups::makeToast(std::string_view text, std::string_view kind) {
  auto toast = make<Toast>("Toast");
  toast->setName(std::string(MainScreens::kToaster));
  toast->init(text, kind);
  m_.addChild(toast);
}

// Builds the debug bar, opens it on the stack and returns it. The two check boxes start from
// Main's debug flags and write back to them when changed.
std::shared_ptr<DebugBar> MainPopups::makeDebugBar() {
  auto bar = make<DebugBar>("DebugBar");
  bar->child<CheckBox>("winBox").setChecked(m_.debug_win);
  bar->child<CheckBox>("autoBox").setChecked(m_.debug_select);
  // The handler belongs to the bar, so it takes a plain pointer. A shared pointer would make the
  // bar keep itself alive.
  bar->on(DebugBar::kDebug, this, "debug", [this, bar = bar.get()](Event&) { debugGrant(bar->debugType); });
  bar->on(DebugBar::kFps, this, "fps", [this](Event&) {
    if (!m_.fpsCounter) return;
    m_.fpsCounter->setVisible(!m_.fpsCounter->visible());
    // The menu's debug button follows the counter: opaque while it shows, fully transparent while
    // it is hidden.
    if (m_.menu) m_.menu->child("debugBtn").setAlpha(m_.fpsCounter->visible() ? 1 : 0);
  });
  popup::onPress(*bar, "closeBtn", this, "close", [this] { m_.board.hideDebug(); });
  popup::onPress(*bar, "unlockBtn", this, "unlock", [this] {
    m_.player->unlockedAvatars = GAMERULES::ICONS_AVATARS;
    m_.save.saveGame();
  });
  popup::onPress(*bar, "eventBtn", this, "event", [this] { m_.income.free_event(); });
  popup::onPress(*bar, "resetBtn", this, "reset", [this] { resetGame(); });
  bar->child("winBox").on("CHECKED", this, "win", [this, bar = bar.get()](Event&) {
    m_.debug_win = bar->child<CheckBox>("winBox").isChecked;
  });
  bar->child("autoBox").on("CHECKED", this, "auto", [this, bar = bar.get()](Event&) {
    m_.debug_select = bar->child<CheckBox>("autoBox").isChecked;
  });
  m_.stack.open(bar, "debugBar");
  return bar;
}

// Adds the grant named by the type to the player and saves. An unknown type changes nothing but
// still saves.
void MainPopups::debugGrant(const std::string& type) {
  auto& p = *m_.player;
  if (type == "gold") p.gold += 500;
  if (type == "gold2") p.gold += 50000;
  if (type == "xp") p.xp += 500;
  // XP jumps to the upper bound of the player's current level instead of growing by a fixed
  // amount.
  if (type == "xp2") p.xp = LevelManager::getLevel("player", p.xp).maxXp;
  if (type == "crystal") {
    p.crystals += 1;
    if (m_.menu) m_.menu->pulse("crystalItem");
  }
  if (type == "ap") {
    p.ap += 40;
    m_.points.incrementAp();
    if (m_.menu) m_.menu->pulse("apItem");
  }
  if (type == "mp") {
    p.masteryPoints += 1;
    if (m_.menu) m_.menu->pulse("masteryItem");
  }
  if (type == "fp") {
    p.foodPoints += 1;
    if (m_.menu) m_.menu->pulse("foodItem");
  }
  const auto cards = std::find_if(std::begin(kDebugCards), std::end(kDebugCards),
                                   [&type](const DebugCards& c) { return c.type == type; });
  if (cards != std::end(kDebugCards)) grantDebugCards(cards->amount);
  m_.save.saveGame();
}

// Closes the debug bar, then shows the random cards and gives them to the player. The popup's
// graphics are made before parseReward, so they come from the player's state before the grant; the
// album is checked after it.
void MainPopups::grantDebugCards(int amount) {
  m_.board.hideDebug();
  auto& p = *m_.player;
  auto cards = GAMERULES::getRandomCards(amount);
  m_.cards.showCardListPopup(MainCards::convertCardsToGraphics(cards, &p), "CARDS", false);
  Reward reward(0, 0, 0, 0, 0, 0, cards);
  p.parseReward(reward);
  m_.progression.checkAlbum(cards);
}

// The store is emptied before loadGameVars and initGame run, so they start without the old values.
// Without a store the clearing is skipped and the rest still runs.
void MainPopups::resetGame() {
  m_.board.hideDebug();
  if (m_.gameObj) {
    m_.gameObj->clear();
    m_.gameObj->flush();
  }
  m_.save.loadGameVars();
  m_.save.initGame();
  m_.battle.checkDailyQuest();
  m_.progression.checkTutorials("LAND");
}

}  // namespace rf
