/*
 * Keeps the screens as named children of the document and handles the back key, toasts and input
 * blocking around them. open and close go by display name, and updateBg adds the message box and
 * blocker again last, so a new screen lands beneath them. A back press closes at most one screen,
 * the first one shown in a fixed order. Board input is a separate lock, whose flag isBoardActive
 * reads together with the shown menus.
 */
#include "app/MainScreens.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"

namespace rf {
namespace {

// What the back key closes on the player's own empire, first open one first.
constexpr std::string_view kBackOrder[] = {"confirmBuy",  "cardListExchange", "cardListPopup", "chestBox",
                                           "cardBox",     "cardScreen",       "invadeScreen",  "retakeScreen",
                                           "masteryScreen", "upgradeScreen",  "captainScreen", "empireScreen",
                                           "highscoresScreen", "albumScreen"};
// While one of these is shown the back key does nothing.
constexpr std::string_view kBackBlockers[] = {"miningGame", "rewardBox", "tutorialScreen"};

}  // namespace

void MainScreens::listen() {
  m_.on(kNullify, this, "nullify", [this](Event& e) { garbageCollect(e); });
  if (auto* blocker = m_.getChildByName("blackMass")) {
    if (auto* killer = blocker->asContainer() ? blocker->asContainer()->getChildByName("mouseKiller") : nullptr) {
      killer->on(events::MouseDown, this, "kill", [this](Event& e) { killMouse(&e); });
    }
  }
}

void MainScreens::open(const std::shared_ptr<DisplayObject>& screen, std::string_view name) {
  screen->setName(std::string(name));
  m_.addChild(screen);
  updateBg();
}

void MainScreens::close(std::string_view name) {
  if (auto* shown = m_.getChildByName(name)) m_.removeChild(shown);
}

void MainScreens::garbageCollect(Event& event) {
  auto* sender = dynamic_cast<DisplayObject*>(event.target);
  if (!sender || sender->name().empty()) return;
  // The child found by name is compared with the sender itself, so a namesake on the stack is left
  // alone and the sender is taken from its own parent below.
  if (auto* shown = m_.getChildByName(sender->name()); shown == sender) {
    m_.removeChild(sender);
    return;
  }
  if (sender->parent()) sender->parent()->removeChild(sender);
}

void MainScreens::killMouse(Event*) {
  // A press during the block does not lengthen it: the half second runs from the first press.
  if (blocked_) return;
  blocked_ = true;
  m_.setMouseEnabled(false);
  m_.setMouseChildren(false);
  if (auto* s = Scheduler::current()) {
    s->delayedCall(kBlockS, this, "unblock", [this] {
      blocked_ = false;
      m_.setMouseEnabled(true);
      m_.setMouseChildren(true);
    });
  }
}

void MainScreens::handleKeys(Event& event) {
  auto* key = dynamic_cast<KeyEvent*>(&event);
  if (!key || key->key != Key::Back) return;
  // Called before navigateBack, so the key's default action is held back even when nothing gets
  // closed.
  key->preventDefault();
  navigateBack();
}

void MainScreens::navigateBack() {
  if (m_.isBattle || m_.isShown("loadingArea")) return;
  if (m_.isUser) {
    m_.board.navigateBackFromUser();
    return;
  }
  for (auto name : kBackBlockers) {
    if (m_.isShown(name)) return;
  }
  for (auto name : kBackOrder) {
    if (!m_.isShown(name)) continue;
    // A spinning retake panel uses up the press; going on would close a screen further down the
    // list.
    if (name == "retakeScreen" && m_.board.retakeSpinning()) return;
    m_.board.closeByName(name);
    return;
  }
}

void MainScreens::showToast(std::string_view text, std::string_view kind) {
  if (m_.isShown(kToaster)) return;  // a second toast is dropped, not queued
  m_.popups.makeToast(text, kind);
}

void MainScreens::updateBg() {
  if (auto box = m_.childPtrByName("messageBox")) m_.addChild(box);
  if (auto blocker = m_.childPtrByName("blackMass")) m_.addChild(blocker);
}

// Needs both the flag and no menu on show, so unlocking the board beneath an open menu still gives
// false.
bool MainScreens::isBoardActive() const {
  if (!m_.boardActive) return false;
  return std::none_of(m_.menuChildren.begin(), m_.menuChildren.end(),
                      [this](const std::string& name) { return m_.isShown(name); });
}

void MainScreens::lockBoard() {
  m_.boardActive = false;
  m_.board.setBoardInput(false);
}

void MainScreens::unlockBoard() {
  m_.boardActive = true;
  m_.board.setBoardInput(true);
  m_.levels.checkLevelUpDelay();
}

}  // namespace rf
