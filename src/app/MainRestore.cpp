/*
 * Rebuilds a whole game from a server reply in a second save store and stays on it only if that
 * store can be written. restoreEmpire reads the reply, keeps the running state, points the game at
 * the emptied store and lets build fill in player, boards, cards, allies, raids and settings. If
 * that or the flush fails, the kept state is put back. The store pointer has to be switched before
 * build runs, because build saves as it goes.
 */
#include "app/MainRestore.h"

#include <algorithm>

#include "app/Main.h"
#include "app/online/RestorePayload.h"
#include "engine/store/SaveFolder.h"
#include "engine/store/SaveStore.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "ui/Bitmaps/TileCollection.h"

namespace rf {
namespace {

// Avatars below this index come from the new player's own start; the restored ones are added from
// here on.
constexpr std::size_t kFirstAvatars = 3;

// The player's values by their restore fields.
struct PlayerField {
  const char* field;
  const char* composed;  // a level of the player reached by its composed name
};
constexpr PlayerField kLevels[] = {
    {"vuG", "upgradeGOLD"},      {"vuR", "upgradeRESOURCE"},  {"vuX", "upgradeXP"},         {"vuB", "upgradeBOOSTER"},
    {"u1", "upgradeUNIT1"},      {"u2", "upgradeUNIT2"},      {"u3", "upgradeUNIT3"},       {"vtA", "trainingATK"},
    {"vtH", "trainingHP"},       {"vtAR", "trainingARMORY"},  {"vtM", "trainingMASTERY"},   {"vtF", "trainingFOOD"},
    {"m1C", "masteryUNIT1_CRITICAL"}, {"m1S", "masteryUNIT1_STRATEGY"}, {"m1M", "masteryUNIT1_MORALE"},
    {"m1P", "masteryUNIT1_PROFESSION"}, {"m2C", "masteryUNIT2_CRITICAL"}, {"m2S", "masteryUNIT2_STRATEGY"},
    {"m2M", "masteryUNIT2_MORALE"}, {"m2P", "masteryUNIT2_PROFESSION"}, {"m3C", "masteryUNIT3_CRITICAL"},
    {"m3S", "masteryUNIT3_STRATEGY"}, {"m3M", "masteryUNIT3_MORALE"}, {"m3P", "masteryUNIT3_PROFESSION"}};

}  // namespace

// False means the game goes on as before, either because the reply could not be read or because
// the new store could not be saved; both show the same dialog.
bool MainRestore::restoreEmpire(const FormFields& reply) {
  const auto payload = readRestore(reply);
  if (!payload) {
    m_.popups.showFeedbackDialog("#problem", "#restore_error");
    return false;
  }
  // What the game was, should the restored store refuse to be saved.
  SaveStore* live = m_.gameObj;
  // Keeping the pointers is enough for player and settings, since build makes new objects and
  // leaves these untouched.
  const auto player = m_.player;
  const auto settings = m_.settings;
  const double boardID = m_.boardID;
  const Value boardTiles = m_.boardTiles;
  const auto allies = m_.friendObjects;
  const auto raids = m_.raidObjects;
  const auto allyIds = m_.friendIDs;
  // Read while the old store is still the current one; after the switch the answer would come from
  // an emptied store.
  const bool raidLeft = m_.save.get(keys::RaidQuit).text() == keys::Yes;

  m_.isRestoring = true;
  m_.gameObj = &m_.saves.store(m_.storeNames.restored);
  // Emptied first, so that nothing from an earlier restore mixes with this one.
  m_.gameObj->clear();
  if (!build(*payload) || !m_.gameObj->flush()) {
    m_.gameObj->clear();
    m_.gameObj = live;
    m_.player = player;
    m_.settings = settings;
    m_.boardID = boardID;
    m_.boardTiles = boardTiles;
    m_.friendObjects = allies;
    m_.raidObjects = raids;
    m_.friendIDs = allyIds;
    m_.isRestoring = false;
    m_.popups.showFeedbackDialog("#problem", "#restore_error");
    return false;
  }
  // Only a saved restored store is marked, so every later start opens a whole empire.
  live->set(keys::Restored, std::string(keys::Ok));
  live->flush();
  // A raid left unfinished in the old game is carried into the new store and ended as a defeat, so
  // a restore does not wipe it out.
  if (raidLeft) {
    m_.save.set(keys::RaidQuit, std::string(keys::Yes));
    m_.raidStatus = "DEFEAT";
    m_.battle.raidEnd();
  }
  m_.progression.hideTitleScreen();
  // The last step waits for the tile images, so a result of true says that the empire is saved,
  // not that its board is already on screen.
  TileCollection::loadBitmapKeys(m_.board.startupTileKeys(), [this] { m_.save.restoreTilesReady(); });
  return true;
}

// Order matters: the boards are set up before the restored tiles are laid over them, and whatever
// reads the tile maps comes after that.
bool MainRestore::build(const RestorePayload& p) {
  auto player = std::make_shared<Player>();
  player->setPlayer();
  m_.player = player;
  m_.friendObjects.clear();
  m_.friendIDs.clear();
  m_.raidObjects.clear();

  // A field absent from the reply counts as 0 instead of making the restore fail.
  auto value = [&](const char* field) {
    const auto it = p.values.find(field);
    return it == p.values.end() ? 0.0 : it->second;
  };
  player->playerGUID = p.guid;
  player->playerName = p.name;
  player->playerAvatar = p.avatar;
  player->xp = value("vXP");
  player->crystals = value("vC");
  player->gold = value("vG");
  player->foodPoints = value("vF");
  player->masteryPoints = value("vM");
  player->raidsWon = value("vRw");
  player->raidsLost = value("vRl");
  player->raidPoints = value("vRp");
  player->miningSkill = value("mM");
  player->miniGameAchievements = static_cast<std::uint32_t>(value("mA"));
  player->miniGameHighscore = static_cast<std::uint32_t>(value("mS"));
  player->numAchievements = static_cast<std::uint32_t>(value("vNA"));
  for (const auto& [key, beaten] : p.captains) player->captainsDefeated[key] = beaten;

  // Covers the boards the empire has not unlocked as well, so each board has a map, if an empty
  // one.
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) m_.save.set(keys::boardTiles(b), ValueMap{});
  for (std::uint32_t b = 1; b <= p.boards; ++b) {
    // Board 1 is not added here: with p.boards at 3, boards 2 and 3 are.
    if (b > 1) player->unlockedBoards.push_back(b);
    m_.boardView.initBoard(b, false);
  }
  // Reaching the levels by name lets one table and one loop set them; a level missing from the
  // reply becomes 0.
  for (const auto& level : kLevels) player->setLevel(level.composed, static_cast<std::uint32_t>(value(level.field)));

  player->cardDeck.clear();
  player->cards = std::make_shared<CardCollection>();
  for (const auto& unit : p.units) {
    // The deck holds only GUIDs, while the card itself goes into the collection, so a card in the
    // deck must be entered in both.
    if (unit.inDeck) player->cardDeck.push_back(unit.card->GUID);
    player->cards->addCard(unit.card);
  }
  for (const auto& booster : p.boosters) player->cards->addCard(booster);
  if (!player->albumAchievements) player->albumAchievements = std::make_shared<AlbumAchievements>();
  for (const auto& [key, count] : p.album) player->albumAchievements->set(key, count);

  ValueList allyIds;
  for (const auto& ally : p.allies) {
    // An ally's former place on a board is not restored; both ids go back to -1.
    ally->boardID = -1;
    ally->tileID = -1;
    m_.friendObjects.push_back(ally);
    m_.friendIDs.push_back(ally->playerGUID);
    allyIds.emplace_back(ally->playerGUID);
  }
  m_.save.set(keys::FriendsUsers, allyIds);
  ValueList parsed;
  for (const auto& raid : p.raids) {
    raid->tile = nullptr;
    m_.raidObjects.push_back(raid);
    // Stored as a double, the form in which MainRaid::parseRaids compares raid ids.
    parsed.emplace_back(static_cast<double>(raid->raidID));
  }
  m_.save.set(keys::ParsedRaids, parsed);

  auto settings = std::make_shared<Settings>();
  settings->setDefault();
  // Starting from the defaults, highscores and social can only be switched off here and empire
  // only switched on; any other value leaves the default.
  if (p.resultsPublic == false) settings->highscores = false;
  if (p.empirePublic == true) settings->empire = true;
  if (p.social == false) settings->social = false;
  m_.settings = settings;
  if (p.purchased == true) m_.save.set("isUnlocked", std::string(keys::Ok));

  const auto& avatars = GAMERULES::ICONS_AVATARS;
  player->unlockedAvatars.resize(std::min(player->unlockedAvatars.size(), kFirstAvatars));
  // With p.avatars at 5 this adds the avatars at index 3 and 4; a count of 3 or less adds none.
  // The second bound guards against a count larger than the list.
  for (std::size_t i = kFirstAvatars; i < p.avatars && i < avatars.size(); ++i) player->unlockedAvatars.push_back(avatars[i]);

  for (const auto& tile : p.tiles) {
    // The units are worked out anew from the tile's setup and difficulty.
    tile->units = GAMERULES::getUnits(tile->unitSetup, tile->DIFFICULTY);
    const std::string key = keys::boardTiles(tile->BOARD_ID);
    Value map = m_.save.get(key);
    // The map is read, changed and written back for each tile, so tiles entered earlier stay in
    // it. A tile with ID 12 goes under "tile12" and replaces an entry of that name.
    if (map.absent()) map = Value(ValueMap{});
    map.set("tile" + std::to_string(static_cast<int>(tile->ID)), tile);
    m_.save.set(key, map);
  }
  // The owned tiles that strengthen the defenders, from the restored maps.
  m_.invasion.updateTileBoosters();
  // A restore count of 0 or 1 starts with full points. From 2 on the player starts with none, so
  // restoring again is no way to refill them.
  player->ap = p.restores > 1 ? 0 : GAMERULES::AP_MAX;
  for (const auto& kind : GAMERULES::TRAINING_TYPES) m_.save.set(std::string(keys::TrainingTimeLeft) + kind, 0);
  m_.boardID = 1;
  // Has to follow the tile loop, or the current board would miss the restored tiles.
  m_.boardTiles = m_.save.get(keys::boardTiles(1));
  const double now = TimeManager::getSecondsFromDate();
  // A game time ahead of the clock is kept: with 5000 restored and 4800 now, 5000 is saved, so the
  // game's time does not run backwards. An equal or earlier one gives way to saveDate.
  if (p.hasGameTime && p.gameTime > now) {
    m_.save.set(keys::LastSeconds, p.gameTime);
  } else {
    m_.save.saveDate();
  }
  m_.save.set("tutorial_SKIP", std::string(keys::Yes));
  m_.save.set(keys::FreeRefill, std::string(keys::Ok));
  // Saved only now, when cards, levels, avatars and action points are filled in.
  m_.save.set(keys::Player, player);
  m_.save.set(keys::Settings, settings);
  m_.save.set(keys::FriendObjects, [&] {
    ValueList l;
    for (const auto& f : m_.friendObjects) l.emplace_back(f);
    return l;
  }());
  m_.save.set(keys::RaidObjects, [&] {
    ValueList l;
    for (const auto& r : m_.raidObjects) l.emplace_back(r);
    return l;
  }());
  m_.save.set(keys::BoardID, 1.0);
  return true;
}

}  // namespace rf
