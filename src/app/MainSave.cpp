/*
 * Picks the save store, loads or creates the game's state on the document object and writes that
 * state back. loadGameVars has to come first: it sets the store pointer that get and set go
 * through, and without a store reads give an empty value and writes are dropped. saveGame copies
 * the state in memory into the store and flushes it. restoreTilesReady chains a save, a reload and
 * the board set-up to finish a restore.
 */
#include "app/MainSave.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/store/SaveFolder.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"

namespace rf {

// The number is cut to a whole one, so 2.0 and 2.7 both give "board2_tiles".
std::string keys::boardTiles(double boardID) {
  return "board" + std::to_string(static_cast<int>(boardID)) + "_tiles";
}

namespace {

template <class T>
ValueList listOf(const std::vector<std::shared_ptr<T>>& records) {
  ValueList out;
  for (const auto& r : records) out.emplace_back(r);
  return out;
}

// Entries that do not hold a T are left out, so callers get a list without null pointers.
template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const Value& list) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& v : list.list()) {
    if (auto r = v.as<T>()) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

const Value& MainSave::get(std::string_view key) const {
  static const Value none;
  return m_.gameObj ? m_.gameObj->get(key) : none;
}

void MainSave::set(std::string_view key, Value v) {
  if (m_.gameObj) m_.gameObj->set(key, std::move(v));
}

void MainSave::flush() {
  // The game runs on with its state in memory when the device refuses the write; the store has
  // logged why.
  if (m_.gameObj) m_.gameObj->flush();
}

void MainSave::loadGameVars() {
  const auto& names = m_.storeNames;
  // Debug mode wins over the version. Without it, version 0.9 opens the test store and 1.0 the
  // live one.
  const std::string& first = m_.debugMode ? names.debug : GAMERULES::VERSION < 1 ? names.test : names.live;
  m_.gameObj = &m_.saves.store(first);
  // The mark is read through the store opened just above, so that store must be set first. With OK
  // in it the pointer moves on, and everything below loads from the restored store.
  if (text(keys::Restored) == keys::Ok) m_.gameObj = &m_.saves.store(names.restored);

  auto storedPlayer = get(keys::Player).as<Player>();
  if (storedPlayer) {
    m_.boardID = get(keys::BoardID).real(1);
    m_.player = storedPlayer;
    m_.settings = get(keys::Settings).as<Settings>();
    if (!m_.settings) {
      m_.settings = std::make_shared<Settings>();
      m_.settings->setDefault();
    }
  } else {
    newGame();
  }
  if (!has(keys::TutorialCount)) set(keys::TutorialCount, 0);
  m_.friendObjects = recordsOf<FriendObject>(get(keys::FriendObjects));
  m_.raidObjects = recordsOf<RaidObject>(get(keys::RaidObjects));
  checkRaidPending();
  // The runestones' list is derived from the stored boards, so it is right from the load on.
  m_.invasion.updateTileBoosters();
  // The level is worked out from XP, after the raid check, so that XP changed there would already
  // count.
  m_.currentLvlPlayer = static_cast<std::int32_t>(LevelManager::getLevel("player", m_.player->xp).lvl);
  listenToPlayer();
}

// Lists and counters go into the store here, but the player, settings and board number are only
// put in memory. loadGameVars knows a saved game by its stored player, which saveGame writes.
void MainSave::newGame() {
  m_.boardID = 1;
  m_.player = std::make_shared<Player>();
  m_.player->setPlayer();
  m_.settings = std::make_shared<Settings>();
  m_.settings->setDefault();
  set(keys::FriendObjects, ValueList{});
  set(keys::RaidObjects, ValueList{});
  set(keys::NumEvents, 0);
  m_.board.resetEvent();
  for (const auto& kind : GAMERULES::TRAINING_TYPES) set(std::string(keys::TrainingTimeLeft) + kind, 0);
  for (auto key : {keys::FriendsUsers, keys::RequestsUsers, keys::ParsedRaids, keys::TutorialsCompleted,
                   keys::PendingTutorials}) {
    set(key, ValueList{});
  }
  set(keys::RaidsMonth, ModelServices::clock().local().month - 1);
  set(keys::CardSort, "");
  set(keys::AdsShown, 0);
  saveDate();
  m_.progression.checkAlbum(m_.player->cards->getAllCards());
}

// Runs at the end of each load, because a load can put another Player object in place and the
// listeners belong to the object.
void MainSave::listenToPlayer() {
  auto& p = *m_.player;
  p.on("NEW_CHEST", &m_.cards, "newChest", [this](Event& e) { m_.cards.newChest(&e); });
  p.on("NEW_BOOSTER", &m_.cards, "newBooster", [this](Event& e) { m_.cards.newBooster(&e); });
  p.on("NEW_CONSUMABLE", &m_.cards, "newConsumable", [this](Event& e) { m_.cards.newConsumable(&e); });
  p.on("AP_UPDATED", &m_.points, "checkAp", [this](Event& e) { m_.points.checkAp(&e); });
  if (p.dailyQuest) {
    p.dailyQuest->on("QUEST_COMPLETE", &m_.battle, "dailyQuestCompleted",
                     [this](Event& e) { m_.battle.dailyQuestCompleted(e); });
  }
}

// Quit is tested before pending, so with both marks set the raid ends as a defeat. A pending raid
// ends as REVENGE when a raid object is stored and as VICTORY when none is.
void MainSave::checkRaidPending() {
  if (text(keys::RaidQuit) == keys::Yes) {
    m_.raidStatus = "DEFEAT";
    m_.battle.raidEnd();
  } else if (text(keys::RaidPending) == keys::Yes) {
    m_.raidStatus = has(keys::RaidObject) ? "REVENGE" : "VICTORY";
    m_.battle.raidEnd();
  }
}

// A targetBoard of -1 stands for the current board. With restored set the board is not built here,
// since restoreTilesReady has just done that.
void MainSave::initGame(bool boardVisible, bool restored, double targetBoard) {
  if (!restored) m_.board.initBoard(targetBoard != -1 ? targetBoard : m_.boardID);
  if (boardVisible) m_.board.showBoard();
  m_.progression.updateTrainingItems();
  saveGame();
}

void MainSave::saveGame(bool) {
  m_.progression.checkPlayerLevel();
  set(keys::Version, GAMERULES::VERSION);
  set(keys::FriendObjects, listOf(m_.friendObjects));
  set(keys::RaidObjects, listOf(m_.raidObjects));
  // While another player's empire is shown, the stored board number and tiles are left alone, so
  // that the visit cannot overwrite the player's own board.
  if (!m_.isUser) {
    set(keys::BoardID, m_.boardID);
    set(keys::boardTiles(m_.boardID), m_.boardTiles);
  }
  // The cap comes after checkPlayerLevel, which therefore still sees the XP above the maximum.
  if (m_.player->xp > m_.maxXP) m_.player->xp = m_.maxXP;
  set(keys::Player, m_.player);
  set(keys::Settings, m_.settings);
  // The time left has one key per kind, such as "trainingTimeLeftATK"; the other kinds keep the
  // time stored for them.
  if (text(keys::TrainingActive) == keys::Yes && !m_.trainingID.empty()) {
    set(keys::TrainingID, m_.trainingID);
    set(std::string(keys::TrainingTimeLeft) + m_.trainingID, m_.trainingTimeLeft);
  }
  flush();
  m_.board.updateTextBoxes();
  m_.stack.updateBg();
}

void MainSave::saveDate() {
  set(keys::ExtraSeconds, m_.apTick);
  const double now = TimeManager::getSecondsFromDate();
  // The stored clock only moves forward: with 1000 stored, a reading of 900 changes nothing and
  // 1100 replaces it.
  if (!has(keys::LastSeconds) || now > get(keys::LastSeconds).real()) set(keys::LastSeconds, now);
  flush();
}

void MainSave::restoreTilesReady() {
  m_.currentLvlPlayer = static_cast<std::int32_t>(LevelManager::getLevel("player", m_.player->xp).lvl);
  set(keys::TrainingActive, keys::No);
  set(keys::AdsShown, 0);
  set(keys::IntroPlayed, keys::Yes);
  set("tutorial_SKIP", keys::Ok);
  set(keys::TutorialsDone, keys::Yes);
  set("FREE_MINIGAME", keys::No);
  for (auto help : {"help_MINING", "help_HIGHSCORES", "help_UPGRADES", "help_SOCIAL", "help_TRAINING", "help_CARDS",
                    "help_CHEST", "help_weakness", "help_raiding", "help_recommended", "help_sync"}) {
    set(help, keys::Ok);
  }
  set("FB_FIRST_LOGIN", keys::No);
  for (auto key : {keys::FriendsUsers, keys::RequestsUsers, keys::TutorialsCompleted}) set(key, ValueList{});
  set(keys::Restored, keys::Ok);
  m_.apTick = 0;
  // Stays true through the save, the reload and the board set-up, and is cleared just before the
  // loading screen goes.
  m_.isRestoring = true;
  m_.board.deactivateTraining();
  set(keys::TrainingID, "ATK");
  m_.trainingID = "ATK";
  const std::string next = m_.board.getNextTraining();
  // ATK above is only the starting value; a training is started when getNextTraining names one,
  // and "-1" means there is none.
  if (next != "-1") m_.progression.startTraining(next);
  m_.board.resetEvent();
  // loadGameVars replaces the player, settings and lists with what it reads from a store, so the
  // state in memory has to be written before it runs.
  saveGame();
  loadGameVars();
  m_.online.checkSocialEvents();
  m_.board.initBoard(m_.boardID);
  initGame(true, true);
  if (m_.titleScreen) {
    Event play{"PLAY"};
    m_.progression.hideTitleScreen(&play);
  } else {
    m_.audio.fadeMusicOut(m_.audio.ambienceOfBoard());
  }
  m_.progression.hideSocial();
  m_.online.hideFacebook();
  m_.isRestoring = false;
  m_.board.hideLoadingScreen();
  m_.lifecycle.handleActivate();
  m_.popups.showFeedbackDialog("#success", "#empire_restored");
}

void MainSave::checkFriendObjects() {
  // Tiles of all three boards count: the base, owned and fully scouted tiles.
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) {
    // The current board is taken from memory, as its stored copy is only as fresh as the last
    // saveGame.
    Value tiles = b == m_.boardID ? m_.boardTiles : get(keys::boardTiles(b));
    bool changed = false;
    for (auto& [name, value] : tiles.map()) {
      auto tile = value.as<Tile>();
      if (!tile || !tile->friendObject) continue;
      const bool counts = tile->ID == 0 || tile->isOwned || tile->scoutingPoints >= GAMERULES::SCOUTING_DURATION;
      if (!counts) continue;
      // This reference points into the tile's ally, so the tile's pointer may be cleared only
      // after the search below.
      const auto& guid = tile->friendObject->playerGUID;
      const bool still = std::any_of(m_.friendObjects.begin(), m_.friendObjects.end(),
                                     [&](const auto& f) { return f && f->playerGUID == guid; });
      if (still) continue;
      tile->friendObject = nullptr;
      changed = true;
      if (b == m_.boardID) m_.board.updateAlly(*tile);
    }
    // Other boards go back into the store here, without a flush. The current board's tiles wait in
    // memory for saveGame.
    if (changed && b != m_.boardID) set(keys::boardTiles(b), tiles);
  }
}

}  // namespace rf
