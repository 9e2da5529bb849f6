/*
 * Leads the player through named steps, each an overlay that rings one control and does that
 * control's action when pressed. checkTutorials decides whether a step may start, marks it in the
 * save and calls resumeTutorial, which builds the overlay; the press comes back to
 * tutorialInteract, which acts and often names the next step. m_.tutorialStep keeps the last
 * started step even after its overlay is gone, while tutorialScreen is set just as long as an
 * overlay is up. A step's name ties together its row in kSteps, its control in controlBounds and
 * its branch in tutorialInteract, so a new step needs all three.
 */
#include "app/MainTutorial.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Tiles/Tile.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Cards/CardBox.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/Objectives.h"
#include "screens/Tiles/TileGraphics.h"
#include "screens/Tutorials/TutorialScreen.h"
#include "screens/Tutorials/TutorialsBox.h"
#include "ui/Buttons/CostButton.h"
#include "ui/Buttons/Toggles.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

// Tested with has, so with this key in the save, whatever its value, checkTutorials starts no
// further step.
constexpr std::string_view kSkip = "tutorial_SKIP";
// Looked for inside step names, so it matches CURE1, CURE2 and CURE3 alike.
constexpr std::string_view kCure = "CURE";

// The views point at string literals, which live as long as the program, so a step may be passed
// on without copying its texts.
struct TutorialStep {
  std::string_view name;
  double delay;
  std::string_view text;
  // The control is a button, which clicks when pressed outside the tutorial too; the overlay
  // takes the press in its place, so it plays the tap sound for it.
  bool clicks = false;
};
// Rows are found by name, so their order here does not set the order of play; that comes from the
// checkTutorials calls. A row left without a true at its end plays no tap sound.
constexpr TutorialStep kSteps[] = {
    {"LAND", 2, "#tutorial_text1"},         {"INVADE", 1, "#tutorial_text2", true},
    {"PREPARE", 1, "#tutorial_text3", true}, {"BATTLE", 1, "#tutorial_text4"},
    {"STRATEGY_1", 1, "#tutorial_text5"},   {"STRATEGY_2", 0.75, "#tutorial_text6"},
    {"STRATEGY_3", 0.75, "#tutorial_text7"}, {"STRATEGY_4", 1.25, "#tutorial_text5_1"},
    {"STRATEGY_5", 0.5, "#tutorial_text5_2"}, {"LAND_2", 1, "#tutorial_text8"},
    {"INVADE_2", 0.5, "#tutorial_text9"},   {"INVADE_3", 0.5, "#tutorial_text10", true},
    {"TUTORIALS", 0.5, "#tutorial_text11"}, {"TUTORIALS_HELP", 0.5, "#tutorial_text12"},
    {"EVENT", 0.5, "#tutorial_text13"},     {"DAILY", 0.5, "#tutorial_text14"},
    {"CURE1", 0.5, "#tutorial_textCure1"},  {"CURE2", 1, "#tutorial_textCure2"},
    {"CURE3", 1, "#tutorial_textCure3", true},
};

// Asked when an overlay is built, to show the menu bar, and again when it goes, to hide it.
// TUTORIALS_HELP is not among them, as its button stands in the tasks box and not in the menu.
bool stepOnMenu(std::string_view step) {
  return step == "TUTORIALS" || step == "EVENT" || step == "DAILY" || step == "CURE1";
}

// The first throw's step hides the player's die until the ring is pressed; the ring shows its
// picture where it lies, so that the tray the text speaks of is not empty.
void showHiddenDie(TutorialScreen& screen, const DiceArea& tray, const DisplayObject& space, const Rect& ring) {
  const auto& face = tray.die().face;
  // The face as it shows once the tray is the player's, not dimmed as while it waits.
  const std::string path = "dice/BmpDice" + std::to_string(tray.die().endValue) + ".png";
  auto image = ClipLibrary::current()->images().image(path);
  if (!face || !image) return;
  const Rect at = face->getBounds(&space);
  auto picture = std::make_shared<Bitmap>(image, true);
  // The picture is only for show and must not become the target of the press.
  picture->setMouseEnabled(false);
  picture->setWidth(at.width);
  picture->setHeight(at.height);
  // The position is counted from the ring's centre: with a ring at x 100 and 80 wide the centre is
  // 140, so a face at x 120 is placed at -20.
  picture->setPosition(at.x - (ring.x + ring.width / 2), at.y - (ring.y + ring.height / 2));
  screen.child<DisplayObjectContainer>("item").addChildAt(picture, 0);
}

// Gives null for an unknown or empty name, which callers use as their guard. The pointer leads
// into the constant table and stays valid.
const TutorialStep* stepOf(std::string_view name) {
  for (const auto& s : kSteps) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// LAND becomes tutorial_LAND. The skip key has the same prefix, so a step must not be called SKIP.
std::string seenKey(std::string_view step) { return "tutorial_" + std::string(step); }

// Without a scheduler fn runs at once, before this returns, so a caller must have its state in
// order before the call.
void later(double seconds, MainTutorial* owner, std::string_view tag, std::function<void()> fn) {
  if (auto* s = Scheduler::current()) {
    s->delayedCall(seconds, owner, tag, std::move(fn));
  } else {
    fn();
  }
}

}  // namespace

// Null while no battle is on. It is looked up at each use because the battle screen comes and goes
// between steps.
BattleScreen* MainTutorial::battleScreen() const {
  return dynamic_cast<BattleScreen*>(m_.getChildByName("battleScreen"));
}

// Starts a step at most once per save. Unknown names, steps already seen and a skipped tutorial
// return before anything is changed, so callers may ask at every fitting moment without checking
// first.
void MainTutorial::checkTutorials(std::string_view step) {
  if (!stepOf(step)) return;
  auto& save = m_.save;
  if (save.has(kSkip) || save.text(seenKey(step)) == keys::Ok) {
    // The menu bar waits for the end of "DAILY": a game stopped during that step gets it back.
    if (step == "DAILY" && !tutorialScreen) menuBack();
    return;
  }
  // A cure step waits until the step on screen has ended.
  if (step == "CURE1" && tutorialScreen) {
    // The step is not marked as seen yet, so hideTutorial can ask for it again once the overlay is
    // gone.
    cureWaiting_ = true;
    return;
  }
  m_.tutorialStep = std::string(step);
  // Saved before the overlay is built: a game stopped in the middle of the step finds it marked,
  // and checkTutorials does not start it a second time.
  save.set(seenKey(step), keys::Ok);
  save.flush();
  // The cure steps leave the menu bar as it is; the other steps make it see-through.
  if (step.find(kCure) == std::string_view::npos) menuTransparent();
  if (step == "LAND" || step == "LAND_2") {
    m_.stack.lockBoard();
    // The lock lasts as long as the delay the step has in kSteps, 2 seconds for LAND and 1 for
    // LAND_2, so change the two together.
    later(step == "LAND" ? kLandLockS : kLand2LockS, this, "unlock", [this] { m_.stack.unlockBoard(); });
  }
  resumeTutorial();
}

// Builds the overlay for m_.tutorialStep without reading or writing the seen mark, so it can also
// put the current step up again. A name that is not in kSteps leaves everything as it is.
void MainTutorial::resumeTutorial() {
  const TutorialStep* step = stepOf(m_.tutorialStep);
  if (!step) return;
  // m_.tutorialStep already names the new step here, which is why hideTutorial asks the old
  // overlay which step it showed.
  hideTutorial();
  auto screen = ClipLibrary::current()->makeAs<TutorialScreen>("TutorialScreen");
  screen->setName("tutorialScreen");
  screen->on(TutorialScreen::kInteract, this, "interact", [this](Event& e) { tutorialInteract(&e); });
  screen->on(TutorialScreen::kNotify, this, "notify", [this](Event& e) { tutorialNotify(&e); });
  if (m_.debugMode) {
    auto& skip = screen->child("debug");
    skip.setVisible(true);
    skip.on(events::MouseDown, this, "skip", [this](Event& e) { skipTutorial(&e); });
  }
  screen->init(step->name, step->text, step->delay);
  if (step->name == "STRATEGY_2") screen->showEmblems("UNIT2", "UNIT1");
  if (step->name == "STRATEGY_3") screen->showEmblems("UNIT1", "UNIT3");
  if (step->name == "LAND" || step->name == "LAND_2") {
    // Cleared first, so that without a view for the tile it stays null and the press zooms to
    // nothing instead of to an earlier tile.
    tutorialTile = nullptr;
    if (auto* view = m_.boardView.currentBoard ? m_.boardView.currentBoard->tileView(kTutorialTile) : nullptr) {
      tutorialTile = view->tile;
    }
  }
  // The bounds are worked out anew at each call, so the answer follows a control that moves or
  // appears later. The name is copied into the callback, which keeps its own step when
  // m_.tutorialStep moves on.
  screen->locate = [this, name = std::string(step->name)] { return controlBounds(name); };
  if (step->name == "BATTLE") {
    const auto ring = controlBounds(step->name);
    if (auto* battle = battleScreen(); battle && ring) showHiddenDie(*screen, battle->playerDice, m_, *ring);
  }
  // The menu bar stays see-through during the tutorial, but a step about one of its items
  // shows it, as the ring must show the item.
  if (m_.menu && stepOnMenu(step->name)) m_.menu->setAlpha(1);
  // Counts overlays built, starting from 0 when the key is absent; a step put up again counts
  // again.
  m_.save.set(keys::TutorialCount, m_.save.get(keys::TutorialCount).real(0) + 1);
  tutorialScreen = screen;
  m_.addChild(screen);
  // Added again after the overlay, so that an open info or message box lies above it and not under
  // it.
  for (const char* above : {"gameInfo", "messageBox"}) {
    if (auto box = m_.childPtrByName(above)) m_.addChild(box);
  }
  m_.stack.updateBg();
  m_.online.sendPrivacySQL();
}

namespace {

// What of `o` is drawn, in `space`'s units. A card keeps hidden parts (its price button, its
// swap arrow) beyond its face, and a ring round all it holds would stand off the card.
std::optional<Rect> drawnBounds(const DisplayObject& o, const DisplayObject& space) {
  // A hidden or fully transparent object ends its whole branch, so its children add nothing even
  // if they are visible themselves.
  if (!o.visible() || o.alpha() <= 0) return std::nullopt;
  std::optional<Rect> box;
  if (auto content = o.contentBounds()) {
    // Read from right to left: the content goes from the object's own units to the common ones,
    // then back into those of space.
    box = (space.concatenatedMatrix().inverted() * o.concatenatedMatrix()).mapRect(*content);
  }
  if (const auto* container = o.asContainer()) {
    for (const auto& child : container->children()) {
      // A mask only cuts what is shown, so its shape must not widen the box.
      if (child.get() == o.mask().get()) continue;
      // The box grows to hold both: children spanning x 0 to 10 and 20 to 30 give 0 to 30. A child
      // with nothing drawn leaves it alone.
      if (auto r = drawnBounds(*child, space)) box = box ? box->united(*r) : *r;
    }
  }
  return box;
}

// A control hidden for its step (the dice tray before the first throw) is ringed where it stands.
std::optional<Rect> boundsIn(const DisplayObject* control, const DisplayObject& space, bool hidden = false) {
  // No control, one off the stage, or a hidden one not asked for as such gives no bounds, so the
  // callers need no checks of their own.
  if (!control || !control->stage() || (!control->visible() && !hidden)) return std::nullopt;
  const std::optional<Rect> drawn = hidden ? std::nullopt : drawnBounds(*control, space);
  // getBounds stands in when nothing is drawn, which is also the way for a control hidden on
  // purpose, as drawnBounds would return nothing for it.
  const Rect r = drawn ? *drawn : control->getBounds(&space);
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  return r;
}

// Null past the end, as when the list is shorter than the step expects; both boundsIn and the
// casts in tutorialInteract take null.
DisplayObject* nth(const StripItems& items, std::size_t i) { return i < items.size() ? items[i].get() : nullptr; }

}  // namespace

// Picks the step's control by name. Where the screen that holds it is not open, control stays null
// and the result is empty. The picks must match those in tutorialInteract, or the ring would show
// one control and the press work another.
std::optional<Rect> MainTutorial::controlBounds(std::string_view step) const {
  const DisplayObject* control = nullptr;
  auto* battle = battleScreen();
  auto* menu = m_.menu.get();
  const auto menuItem = [menu](const char* name) { return menu ? menu->getChildByName(name) : nullptr; };
  if (step == "LAND" || step == "LAND_2") {
    control = m_.boardView.currentBoard ? m_.boardView.currentBoard->tileView(kTutorialTile) : nullptr;
  } else if (step == "INVADE") {
    control = m_.invadeScreen ? &m_.invadeScreen->invadeBtn : nullptr;
  } else if (step == "INVADE_2") {
    control = m_.invadeScreen ? &m_.invadeScreen->plusBtn : nullptr;
  } else if (step == "INVADE_3") {
    control = m_.invadeScreen ? &m_.invadeScreen->objectives.helpObjectivesBtn : nullptr;
  } else if (step == "PREPARE") {
    control = m_.battle.prepareScreen ? &m_.battle.prepareScreen->readyBtn : nullptr;
  } else if (step == "BATTLE") {
    control = battle ? &battle->playerDice : nullptr;
  } else if (step == "STRATEGY_1" || step == "STRATEGY_4") {
    // STRATEGY_1 takes the first strategy card and STRATEGY_4 the second; the placed cards of
    // STRATEGY_2 and STRATEGY_5 follow the same pattern.
    control = battle ? nth(battle->strategyCardList.items, step == "STRATEGY_1" ? 0 : 1) : nullptr;
  } else if (step == "STRATEGY_2" || step == "STRATEGY_5") {
    control = battle ? &battle->playerPlaced.card(step == "STRATEGY_2" ? 0 : 1) : nullptr;
  } else if (step == "STRATEGY_3") {
    const auto views = battle ? battle->cardBox.views() : std::vector<CardGraphics*>{};
    control = views.empty() ? nullptr : views.back();
  } else if (step == "TUTORIALS" || step == "CURE1") {
    control = menuItem(step == "TUTORIALS" ? "tutorialsItem" : "cardsItem");
  } else if (step == "TUTORIALS_HELP") {
    auto* box = dynamic_cast<TutorialsBox*>(m_.tutorialsBox.get());
    control = box ? &box->row(TutorialsBox::kFirstChoice).child("helpBtn") : nullptr;
  } else if (step == "EVENT" || step == "DAILY") {
    control = menuItem(step == "EVENT" ? "eventSymbol" : "questSymbol");
  } else if (step == "CURE2") {
    auto* screen = m_.cards.cardScreen.get();
    control = screen ? nth(screen->unitCardList.items, 0) : nullptr;
  } else if (step == "CURE3") {
    control = m_.cards.cardBox ? &m_.cards.cardBox->cureBtn : nullptr;
  }
  // Only BATTLE asks for a hidden control, because the PREPARE branch of tutorialInteract has made
  // the dice tray invisible by then.
  return boundsIn(control, m_, step == "BATTLE");
}

// Does the step's action once its control is pressed. Most steps drop the overlay first; INVADE_2
// and DAILY return before that and end later.
void MainTutorial::tutorialInteract(Event*) {
  // A copy, because the checkTutorials calls below change m_.tutorialStep while this still
  // compares against it.
  const std::string step = m_.tutorialStep;
  if (const TutorialStep* s = stepOf(step); s && s->clicks) m_.audio.playTapSound();
  auto* battle = battleScreen();
  const auto strategy = [battle](std::size_t i) {
    if (!battle) return;
    if (auto* view = dynamic_cast<CardGraphics*>(nth(battle->strategyCardList.items, i))) {
      battle->strategyCardSelected(*view);
    }
  };
  // The overlay stays up over several presses; food removes it when there is enough.
  if (step == "INVADE_2") {
    food();
    return;
  }
  // The overlay stays while the quest's dialog is open; removeDaily takes it away after the dialog
  // has closed.
  if (step == "DAILY") {
    m_.analytics.progression(true, {"TUTORIAL"});
    m_.battle.showDailyQuest();
    return;
  }
  hideTutorial();
  if (step == "LAND" || step == "LAND_2") {
    if (tutorialTile) m_.boardView.zoomToTile(tutorialTile, false, true);
  } else if (step == "INVADE") {
    m_.invasion.invadeTile(nullptr, true);
    // PREPARE rings a button on the prepare screen, so the action comes before the next step. The
    // branches below keep this order wherever the next control stands on a screen the action
    // opens.
    checkTutorials("PREPARE");
  } else if (step == "PREPARE") {
    m_.battle.startBattle(nullptr, true);
    // Asked again, since the pointer taken above dates from before startBattle.
    if (auto* b = battleScreen()) {
      // The tray stays hidden and disabled until the BATTLE ring is pressed; that branch shows and
      // enables it before it rolls.
      b->playerDice.setVisible(false);
      b->playerDice.disable();
    }
    checkTutorials("BATTLE");
  } else if (step == "BATTLE") {
    if (battle) {
      battle->playerDice.setVisible(true);
      battle->playerDice.enable();
      battle->playerRoll();
    }
  } else if (step == "STRATEGY_1" || step == "STRATEGY_4") {
    strategy(step == "STRATEGY_1" ? 0 : 1);
    checkTutorials(step == "STRATEGY_1" ? "STRATEGY_2" : "STRATEGY_5");
  } else if (step == "STRATEGY_2" || step == "STRATEGY_5") {
    if (battle) battle->playerCardSelected(battle->playerPlaced.card(step == "STRATEGY_2" ? 0 : 1));
    if (step == "STRATEGY_2") {
      checkTutorials("STRATEGY_3");
    } else if (battle) {
      // The player finishes the battle alone: after a word, with the auto-roll at hand.
      battle->setMouseChildren(false);
      battle->autoRoll.enable();
      // The battle is looked up again in the callback, as it may have been closed in those 2
      // seconds. Until then its children take no mouse input.
      later(kTakeLandDialogS, this, "takeLand", [this] {
        m_.popups.showFeedbackDialog("#take_land", "#take_land_text");
        if (auto* b = battleScreen()) b->setMouseChildren(true);
      });
    }
  } else if (step == "STRATEGY_3") {
    const auto views = battle ? battle->cardBox.views() : std::vector<CardGraphics*>{};
    // Views exist only when there is a battle, so the pointer needs no second check here.
    if (!views.empty()) battle->playerCardSelected(*views.back(), false);
    checkTutorials("STRATEGY_4");
  } else if (step == "INVADE_3") {
    m_.popups.showGameInfo("INVASION_OBJECTIVES");
  } else if (step == "TUTORIALS") {
    m_.tutorials.showTutorials();
    checkTutorials("TUTORIALS_HELP");
  } else if (step == "TUTORIALS_HELP") {
    m_.tutorials.showObjectivesBox();
  } else if (step == "EVENT") {
    freeEvent();
  } else if (step == "CURE1") {
    m_.cards.showCardScreen(nullptr, true, kCure);
    checkTutorials("CURE2");
  } else if (step == "CURE2") {
    auto* screen = m_.cards.cardScreen.get();
    if (auto* view = screen ? dynamic_cast<CardGraphics*>(nth(screen->unitCardList.items, 0)) : nullptr) {
      // Chosen before the card box is opened, since no event is passed that could tell which card
      // is meant.
      screen->selectedCard = view;
      m_.cards.showCardBox(nullptr, true);
    }
    checkTutorials("CURE3");
  } else if (step == "CURE3") {
    if (m_.cards.cardBox) m_.purchases.boxViking = m_.cards.cardBox->card;
    m_.purchases.cureCard();
    m_.save.saveGame();
  }
}

// The income event at once; its window's closing starts "DAILY".
void MainTutorial::freeEvent() { m_.income.free_event(); }

void MainTutorial::food() {
  auto* panel = m_.invadeScreen.get();
  if (!panel || !panel->tile) return;
  // Kept to notice a press that changes nothing. With a press going from 1 to 2 the overlay stays;
  // reaching 3, or staying at 1, moves on to INVADE_3.
  const double before = panel->tile->foodPoints;
  panel->increaseFood();
  // A press that adds nothing (no food left, or the tile full) must not keep the player here.
  if (panel->tile->foodPoints >= kTutorialFood || panel->tile->foodPoints == before) {
    hideTutorial();
    checkTutorials("INVADE_3");
  }
}

// Does nothing without an overlay, so callers need not ask first; a waiting cure step is likewise
// started only when an overlay really goes.
void MainTutorial::hideTutorial(Event*) {
  if (!tutorialScreen) return;
  // A step about a menu item showed the see-through bar of the main line; the cure steps
  // come later, when the bar is whole, and leave it so.
  const std::string_view shown = tutorialScreen->step;
  // DAILY is left out because removeDaily fades the bar back in, and a skipped tutorial because
  // skipTutorial shows it whole.
  if (m_.menu && stepOnMenu(shown) && shown.find(kCure) == std::string_view::npos &&
      m_.tutorialStep != "DAILY" && !m_.save.has(kSkip)) {
    m_.menu->setAlpha(0);
  }
  if (tutorialScreen->parent() == &m_) m_.removeChild(tutorialScreen.get());
  tutorialScreen = nullptr;
  if (cureWaiting_) {
    cureWaiting_ = false;
    // Put off so that the caller can finish, as this often runs in the middle of tutorialInteract.
    // If that has meanwhile put up its next overlay, checkTutorials sets cureWaiting_ again and
    // the cure waits for the next gap.
    later(0, this, "cure", [this] { checkTutorials("CURE1"); });
  }
}

// The skip key must be set before hideTutorial, which reads it to decide whether to make the menu
// bar see-through again.
void MainTutorial::skipTutorial(Event*) {
  m_.save.set(seenKey(m_.tutorialStep), keys::Ok);
  m_.save.set(kSkip, keys::Ok);
  m_.save.flush();
  hideTutorial();
  if (m_.menu) m_.menu->setAlpha(1);
}

// Without an overlay the dialog gets no listener, so a daily quest opened in normal play does not
// set off removeDaily.
void MainTutorial::dailyDialogShown(DisplayObject& dialog) {
  if (!tutorialScreen) return;
  tutorialScreen->hideBackdropAndText();
  dialog.on("NULLIFY", this, "daily", [this](Event& e) { removeDaily(&e); });
}

void MainTutorial::removeDaily(Event*) {
  // The bar's fade, 0.5 seconds of delay and 1 of fading, ends together with these 1.5 seconds.
  // The step is checked again because another may have started by then.
  later(kDailyEndS, this, "dailyEnd", [this] {
    if (m_.tutorialStep == "DAILY") hideTutorial();
  });
  menuBack();
}

// Acts only while INVADE_3 is the last started step, so help boxes closed at other times change
// nothing. Starting TUTORIALS replaces that name.
void MainTutorial::helpBoxClosed() {
  if (m_.tutorialStep != "INVADE_3") return;
  m_.tiles.hideInvadeScreen();
  m_.audio.playSuccess4Sound();
  checkTutorials("TUTORIALS");
}

void MainTutorial::menuTransparent() {
  if (!m_.menu) return;
  // A fade still running would go on writing alpha and bring the bar back.
  if (auto* t = Tweens::current()) t->killTweensOf(*m_.menu);
  m_.menu->setAlpha(0);
}

// Leaves a bar that is already whole alone; without tweens it is shown at once.
void MainTutorial::menuBack() {
  if (!m_.menu || m_.menu->alpha() >= 1) return;
  if (auto* t = Tweens::current()) {
    t->to(*m_.menu, kMenuBackS, {.alpha = 1, .delay = kMenuBackDelayS, .owner = this});
  } else {
    m_.menu->setAlpha(1);
  }
}

}  // namespace rf
