/*
 * Handles raids in both directions and the rewards the server sends. Events of the user screen
 * lead to a refusal dialog or to raid_prepare, which makes the raid the pending purchase;
 * raid_start later hands the target to the battle. Raids made by others come in through
 * parseRaids, where takeTile picks what is lost. The ids already handled are kept in the save, so
 * a raid repeated in a later reply costs nothing more.
 */
#include "app/MainRaid.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/online/ReplyFields.h"
#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "screens/GameScreens/RewardBox.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "screens/Social/UserScreen.h"
#include "ui/MenuItems/Menu.h"
#include "ui/util/FontManager.h"

namespace rf {
namespace {

constexpr std::string_view kParsedRaids = "parsedRaids";
constexpr std::string_view kHelpNewRaid = "help_NEWRAID";
constexpr double kPerMille = 1000;
constexpr std::uint32_t kRewardMax = 1'000'000;
constexpr std::uint32_t kWalls = 3;

}  // namespace

void MainRaid::listenTo(DisplayObject& screen) {
  struct Route {
    const char* event;
    void (MainRaid::*handle)(Event*);
  };
  // Two different refusals about the opponent's level share one message, while the player's own
  // level has another, which names the minimum.
  static constexpr Route kRoutes[] = {
      {"RAID_LVL_MIN_PLAYER", &MainRaid::raidMessage_levelMin}, {"RAID_LEVEL", &MainRaid::raidMessage_level},
      {"RAID_LVL_MIN", &MainRaid::raidMessage_level},           {"RAID_FRIEND", &MainRaid::raidMessage_friend},
      {"RAID_MAX", &MainRaid::raidMessage_max},                 {"RAID_START", &MainRaid::raid_prepare},
      {"RAID_NO_TILES", &MainRaid::raidMessage_tiles}};
  for (const auto& r : kRoutes) {
    screen.on(r.event, this, r.event, [this, h = r.handle](Event& e) { (this->*h)(&e); });
  }
  screen.on("RAID_AP", this, "RAID_AP", [this](Event& e) { m_.popups.showRefillScreenAp(&e); });
}

// A user on the profile screen comes first; the online target serves when there is no screen or it
// holds no user.
std::string MainRaid::raidTargetName() const {
  const auto& user = m_.user.userScreen;
  std::string name = user && user->user ? user->userName : m_.online.targetUser.playerName;
  return FontManager::toCaps(name);
}

void MainRaid::raidMessage_levelMin(Event*) {
  m_.popups.showFeedbackDialog("#raid", "#raid_level_low", numberText(GAMERULES::RAID_LVL_MIN));
}
void MainRaid::raidMessage_level(Event*) {
  m_.popups.showFeedbackDialog("#raid", "#raid_level_low_opponent", raidTargetName());
}
void MainRaid::raidMessage_friend(Event*) { m_.popups.showFeedbackDialog("#raid", "#raid_allies"); }
void MainRaid::raidMessage_max(Event*) { m_.popups.showFeedbackDialog("#raid", "#raid_daily", raidTargetName()); }

// Without a user screen there is no cost to ask, so nothing happens. The code "RAID" must match
// its row in the table of MainPurchases.
void MainRaid::raid_prepare(Event*) {
  const auto& user = m_.user.userScreen;
  if (!user) return;
  m_.currentItem = "RAID";
  m_.currentPrice = user->raidCost;
  m_.popups.showBuyConfirm();
}

void MainRaid::raid_start() {
  if (const auto& user = m_.user.userScreen; user && m_.user.isOpen()) {
    // Must run before the pointer is cleared below. A raid without a raid object stores an empty
    // value, so that none from an earlier raid is left behind.
    m_.save.set(keys::RaidObject, user->raidObject ? Value(user->raidObject) : Value{});
    // A raid is avenged once: the profile opened again after it offers an ordinary raid.
    user->isRevenge = false;
    user->raidObject = nullptr;
  }
  m_.online.targetUser.raidObject = nullptr;
  m_.isRaiding = true;
  m_.battle.showPrepareScreen(false);
}

// Null means that no tile can be raided or that walls held; the raid then costs nothing.
std::shared_ptr<Tile> MainRaid::takeTile() {
  auto tiles = m_.boardView.getAllTiles(false);
  // A random order, each tile once; only the first tile that can be raided decides.
  for (std::size_t i = tiles.size(); i > 1; --i) {
    // With i at 5 a draw of 0.7 gives index 3, which changes places with the last of those five.
    // The min below keeps the index in range even for a draw of exactly 1.
    const auto j = static_cast<std::size_t>(std::floor(ModelServices::rules().next() * static_cast<double>(i)));
    std::swap(tiles[i - 1], tiles[std::min(j, i - 1)]);
  }
  for (const auto& tile : tiles) {
    if (!tile || tile->TYPE == "BASE" || tile->TYPE.rfind("HAZARD", 0) == 0 || tile->lost) continue;
    if (MainBattle::isTileTutorial(*tile)) continue;
    // The floored draw runs from 0 to 999, and 0 to 665 save the tile, about two times in three.
    // Returning here, instead of trying the next tile, lets the walls stop the whole raid.
    if (tile->hasObjective(kWalls) && std::floor(ModelServices::rules().next() * kPerMille) < kWallsHold) return nullptr;
    return tile;
  }
  return nullptr;
}

void MainRaid::parseRaids(const std::vector<std::shared_ptr<RaidObject>>& raids) {
  ValueList parsed = m_.save.get(kParsedRaids).list();
  auto seen = [&](std::uint32_t id) {
    return std::any_of(parsed.begin(), parsed.end(), [&](const Value& v) { return v.real() == id; });
  };
  std::uint32_t lost = 0;
  bool changed = false;
  for (const auto& raid : raids) {
    if (!raid || seen(raid->raidID)) continue;
    // The id must stay out of the parsed list here, or the raid would count as handled without
    // having been tried.
    if (lost >= kMaxTilesAReply) continue;  // waits for the next reply
    if (auto tile = takeTile()) {
      // Marked at once, so the next takeTile of this loop passes over it.
      tile->lost = true;
      raid->tile = tile;
      ++lost;
      if (tile->BOARD_ID == m_.boardID && m_.boardView.currentBoard) {
        if (auto* view = m_.boardView.currentBoard->tileView(static_cast<int>(tile->ID))) view->updateGraphics();
      }
    }
    // Recorded even when no tile was lost, so the walls are not rolled again for the same raid. It
    // also makes a duplicate id later in this reply count as seen.
    parsed.emplace_back(static_cast<double>(raid->raidID));
    changed = true;
    if (m_.isShown("socialScreen")) continue;
    if (m_.menu) m_.menu->activateButton("social");
    m_.online.newSocialEvents.emplace_back("RAIDS");
    // The explanation shows once per save, and its wording depends on whether this reply has cost
    // a tile so far.
    if (!m_.save.has(kHelpNewRaid)) {
      m_.popups.showFeedbackDialog("#raided", lost > 0 ? "#raid_text1" : "#raid_text2");
      m_.save.set(kHelpNewRaid, std::string(keys::Ok));
    }
  }
  if (!changed) return;
  m_.save.set(kParsedRaids, parsed);
  m_.save.saveGame();
}

void MainRaid::checkRewards(const FormFields& reply) {
  if (!m_.player) return;
  // A field that yields no value counts as 0, so a reply may carry only some of the rewards.
  auto amount = [&](const char* name) { return static_cast<double>(reply::whole(reply, name, kRewardMax).value_or(0)); };
  m_.audio.playSuccess2Sound();
  Reward reward(amount("rg"), amount("rx"), amount("ri"), amount("rc"), amount("rf"), amount("rm"));
  // Granted before the box is made, so the player keeps the reward even if no box can be shown.
  m_.player->parseReward(reward);
  auto box = m_.purchases.getRewardBox();
  if (!box) return;
  box->initFacebook(reward, reply::whole(reply, "rco", 1).value_or(0));
  box->child("shareBtn").on(events::MouseDown, &m_.link, "contest", [this](Event& e) { m_.link.checkSharingContest(&e); });
  // Taking the loading area's index puts the box just beneath it, so a running load still covers
  // the popup.
  if (auto* loading = m_.getChildByName("loadingArea")) {
    m_.addChildAt(box, m_.getChildIndex(loading));
  } else {
    m_.addChild(box);
  }
}

}  // namespace rf
