/*
 * Takes the cards chosen in the preparation into a battle screen, answers that screen's events
 * while it runs, and returns to the board afterwards. startBattle builds and wires the screen, and
 * initBattleByMode fills it for a captain, a raid or a tile. The screen joins the display only
 * when it reports BATTLE_READY, and hideBattle takes it down and brings the ambience back. Between
 * those points battleScreen may be empty or not yet shown, so the handlers that use it check it
 * first.
 */
#include "app/MainBattle.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/services/Sound.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/battle/BattleFlow.h"
#include "model/rules/GAMERULES.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Prepare/StrategySelection.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserScreen.h"
#include "ui/Buttons/Toggles.h"

namespace rf {
namespace {

constexpr std::string_view kBattleName = "battleScreen";
constexpr std::string_view kPowerHelp = "power_help";
// The tutorial tiles: the first six of the first board.
constexpr double kTutorialBoard = 1;
constexpr double kTutorialFirstTile = 1;
constexpr double kTutorialLastTile = 6;
// Captains are fought on no board of tiles, against three objectives' worth of strength.
constexpr double kCaptainBoard = -1;
constexpr double kCaptainObjectives = 3;
constexpr double kRaidTier = 0;
constexpr double kRaidDifficulty = 1;
constexpr double kNoSetup = -1;

// The battle screen's named events and what answers each.
struct BattleEvent {
  std::string_view name;
  void (MainBattle::*handler)(Event*);
};
// The names must match the events the screen sends; each is also the listener's key in
// startBattle.
constexpr BattleEvent kBattleEvents[] = {
    {"VICTORY", &MainBattle::victory},
    {"VICTORY_XP", &MainBattle::victory_xp},
    {"DEFEAT", &MainBattle::defeat},
    {"SHOW_CARDS", &MainBattle::showBattleCards},
    {"SAVE_GAME", &MainBattle::saveGame},
    {"POWER_READY", &MainBattle::powerReady},
    {"POWER_DISABLED", &MainBattle::powerDisabled},
    {"CHIEFTAIN_SWAP", &MainBattle::chieftainActive},
    {"BATTLE_READY", &MainBattle::battleReady},
};

}  // namespace

// Both tests are needed: the screen object exists from startBattle on, but it is on the display
// only after battleReady.
bool MainBattle::battleShown() const { return battleScreen && m_.isShown(kBattleName); }

bool MainBattle::isTileTutorial(const Tile& tile) {
  return tile.BOARD_ID == kTutorialBoard && tile.ID >= kTutorialFirstTile && tile.ID <= kTutorialLastTile;
}

std::string MainBattle::tutorialStep() const { return m_.tutorialStep; }
void MainBattle::checkTutorials(std::string_view step) { m_.progression.checkTutorials(step); }
bool MainBattle::tutorialShown() const { return m_.isShown("tutorialScreen"); }

void MainBattle::startBattle(Event*, bool firstBattle) {
  m_.save.set(keys::AdsShown, m_.save.get(keys::AdsShown).real(0) + 1);
  // The strategy cards are taken from any preparation screen that exists, the battle cards only
  // from one that is shown. Otherwise battleCards stays as the caller set it. Both have to be read
  // before the reset below.
  if (prepareScreen) m_.player->strategyCards = prepareScreen->strategyList.selectedCards;
  if (prepareShown()) {
    battleCards = prepareScreen->selectedCards;
    m_.removeChild(prepareScreen.get());
  }
  prepareScreen.reset();
  // Scouting ends only if the battle is for the scouted tile. Board and tile number must both
  // match, so tile 4 of another board leaves it running.
  if (m_.scouting.isScouting() && battleTile &&
      m_.save.get(keys::ScoutingBoardID).real() == battleTile->BOARD_ID &&
      m_.save.get(keys::ScoutingID).real() == battleTile->ID) {
    m_.scouting.deactivateScouting();
  }

  battleScreen = ClipLibrary::current()->makeAs<BattleScreen>(BattleScreen::kSymbol);
  battleScreen->setName(std::string(kBattleName));
  // The handlers are connected before initBattleByMode runs, so an event sent during the setup is
  // heard too.
  for (const auto& e : kBattleEvents) {
    battleScreen->on(e.name, this, e.name, [this, handler = e.handler](Event& ev) { (this->*handler)(&ev); });
  }
  battleScreen->autoWin = m_.debug_win;
  battleScreen->host = this;
  // Read before initBattleByMode, which starts the fade to the battle track. hideBattle uses it to
  // continue the ambience where it left off.
  pausePosition = m_.audio.musicChannel ? m_.audio.musicChannel->positionMs() : 0;
  initBattleByMode(firstBattle);
  hideSocialScreens();
  m_.stack.updateBg();
}

void MainBattle::initBattleByMode(bool firstBattle) {
  auto& screen = *battleScreen;
  // A captain battle is tested first and wins if the raid flag is set as well. With neither flag
  // it is a tile battle.
  if (m_.isCaptain) {
    m_.audio.fadeMusicOut(MainAudio::MusicBattle2);
    const auto& c = m_.captains;
    // The setup number is derived from a line of three units, all of the captain's type.
    const double setup = GAMERULES::getSetupByUnits({c.captainType, c.captainType, c.captainType});
    screen.initBattle(m_.player, battleCards, c.captainBoardID, c.captainDifficulty, kCaptainBoard, setup,
                      kCaptainObjectives, false, c.captainOpponent);
  } else if (m_.isRaiding) {
    m_.audio.fadeMusicOut(MainAudio::MusicBattle2);
    auto target = m_.online.targetPlayer;
    // A raid always hands over a card list, an empty one if there is no target, whereas a tile
    // battle passes nullopt.
    auto cards = target ? BattleFlow::raidOpponentCards(*target) : std::vector<std::shared_ptr<UnitCard>>{};
    screen.initBattle(m_.player, battleCards, kRaidTier, kRaidDifficulty, m_.boardID, kNoSetup, 0, false,
                      target, std::move(cards));
  } else {
    const bool first = GAMERULES::pick(2) == 0;
    m_.audio.fadeMusicOut(first ? MainAudio::MusicBattle0 : MainAudio::MusicBattle1);
    const auto& tile = battleTile;
    // Without a tile the battle falls back to tier 1, difficulty 1, setup 0 and no objectives.
    const double tier = tile ? tile->getTier() : 1;
    const double difficulty = tile ? tile->getUnitDifficulty() : 1;
    const double setup = tile ? tile->unitSetup : 0;
    const double objectives =
        !tile || currentObjective == kRetakeObjective ? 0 : static_cast<double>(tile->objectives.size());
    screen.initBattle(m_.player, battleCards, tier, difficulty, m_.boardID, setup, objectives, false, nullptr,
                      std::nullopt, tile && isTileTutorial(*tile), firstBattle);
  }
}

// The social and profile screens leave the display for the battle; their objects live on, and a
// raid puts them back.
void MainBattle::hideSocialScreens() {
  // The parent test skips a screen that exists but is not on the display at the moment.
  if (auto& social = m_.social.socialScreen; social && social->parent() == &m_) m_.removeChild(social.get());
  if (auto& user = m_.user.userScreen; user && user->parent() == &m_) m_.removeChild(user.get());
}

void MainBattle::battleReady(Event*) {
  if (!battleScreen) return;
  disableMouseKiller();
  m_.addChild(battleScreen);
}

// Hides only the "mouseKiller" child and leaves the "blackMass" blocker itself in place. If either
// is missing nothing happens. hideBattle undoes this through enableMouseKiller.
void MainBattle::disableMouseKiller() {
  if (auto* blocker = m_.getChildByName("blackMass"); blocker && blocker->asContainer()) {
    if (auto* killer = blocker->asContainer()->getChildByName("mouseKiller")) killer->setVisible(false);
  }
}

void MainBattle::enableMouseKiller() {
  if (auto* blocker = m_.getChildByName("blackMass"); blocker && blocker->asContainer()) {
    if (auto* killer = blocker->asContainer()->getChildByName("mouseKiller")) killer->setVisible(true);
  }
}

// Runs once per saved game: the mark is stored and flushed before the help opens. Later calls
// return at the top, so they don't stop the auto roll either.
void MainBattle::powerReady(Event*) {
  if (m_.save.has(kPowerHelp)) return;
  m_.save.set(kPowerHelp, std::string(keys::Ok));
  m_.save.flush();
  m_.popups.showGameInfo("POWER");
  stopAutoRoll();
}

// toggle() flips the switch, so without the isActive test this would turn the auto roll on when it
// was off.
void MainBattle::stopAutoRoll() {
  // The screen hears the switch go off before its next step.
  if (battleScreen && battleScreen->autoRoll.isActive) battleScreen->autoRoll.toggle();
}

void MainBattle::chieftainActive(Event*) { m_.popups.showFeedbackDialog("#chieftain", "#chieftain_locked"); }
void MainBattle::powerDisabled(Event*) {
  m_.popups.showFeedbackDialog("#dice_power", "#dice_power_disabled");
}
void MainBattle::saveGame(Event*) { m_.save.saveGame(); }

// Builds a fresh view for each of the player's units and opens them as a list that can't be
// selected from.
void MainBattle::showBattleCards(Event*) {
  if (!battleScreen) return;
  std::vector<std::shared_ptr<DisplayObject>> views;
  for (const auto& unit : battleScreen->cardsPlayer) {
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(unit, m_.player.get(), true);
    views.push_back(view);
  }
  showCardListPopup(views, "CARDS", false);
}

void MainBattle::victory_xp(Event*) {
  // The experience is granted before updateXP, so the screen refreshes from the new values.
  increaseVikingXP(true);
  if (battleScreen) battleScreen->updateXP();
}

void MainBattle::increaseVikingXP(bool won) {
  // Goes by cardsUsedPlayer, not by the cardsPlayer list that showBattleCards displays.
  if (battleScreen) BattleFlow::grantVikingXP(battleScreen->cardsUsedPlayer, won);
}

void MainBattle::hideBattle() {
  m_.isBattle = false;
  const std::string ambience = m_.audio.ambienceOfBoard();
  // The position was saved from whatever track played before the battle, so one beyond the end of
  // this ambience starts it from 0.
  if (m_.audio.musicChannel && pausePosition > m_.services.sound->lengthMs(ambience)) pausePosition = 0;
  m_.audio.fadeMusicOut(ambience, pausePosition);
  // A screen that never reached the display is simply dropped. The mouse killer and the board are
  // left as they are.
  if (!battleShown()) {
    battleScreen.reset();
    return;
  }
  // The marks of this battle are cleared while the screen still gives access to its units, so this
  // must come before the reset. Empty entries are skipped.
  for (const auto& unit : battleScreen->cardsUsedPlayer) {
    if (!unit) continue;
    unit->updateXP = false;
    unit->levelUp = false;
  }
  enableMouseKiller();
  m_.removeChild(battleScreen.get());
  battleScreen.reset();
  m_.board.showBoard();
}

// Sends raidStatus as it stands, so it must hold the outcome before this is called.
void MainBattle::raidEnd() { m_.online.endRaidSQL(m_.raidStatus); }

}  // namespace rf
