// The end of a battle on the document class: a victory's loot with the rogues' gold, the daily
// quest's step, the raid's bonuses and revenge, the captain's reward or the taken tile, the
// reward popup and the tutorial hints; a defeat keeps the rogues' share, the XP and what was
// drawn at the start, and takes back the battle's deaths.
#include <cmath>

#include "app/Main.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/DailyQuest.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "model/battle/BattleFlow.h"
#include "model/board/BoardGenerator.h"
#include "model/rules/GAMERULES.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/GameScreens/RewardBox.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserItems.h"
#include "screens/Social/UserScreen.h"

namespace rf {
namespace {

constexpr std::string_view kBattleBox = "BATTLE";
constexpr std::string_view kTutorialPending = "tutorial_pending";
constexpr std::string_view kCurePending = "tutorial_pending_cure";
constexpr std::string_view kHelpWeakness = "help_weakness";
constexpr std::string_view kTutorialOverlay = "tutorialScreen";
constexpr std::uint32_t kTaskTile = 1;
constexpr std::uint32_t kTaskCaptain = 4;
constexpr double kPercent = 100;

// Which won battles count for the quest, by its type.
struct QuestStep {
  // Matched against the quest's TYPE in advanceDailyQuest; counts then reads the finished battle's
  // flags, so it has to run while the battle screen is still there.
  std::string_view type;
  bool (*counts)(const BattleScreen&);
};
// A quest whose type has no row here gains nothing from a won battle, so a new quest type that is
// earned by winning needs its own row.
constexpr QuestStep kQuestSteps[] = {
    {"WINS", [](const BattleScreen&) { return true; }},
    {"STRATEGY", [](const BattleScreen& s) { return !s.strategyUsed; }},
    {"DYING", [](const BattleScreen& s) { return !s.vikingDead; }},
};

// The captain's board and ladder step as the analytics' levels of "Boss".
std::vector<std::string> bossLevels(const MainCaptains& c) {
  return {"Boss", numberText(c.captainBoardID), numberText(c.captainDifficulty)};
}

}  // namespace

// One of three branches settles the win and leaves the amount in paid, which is credited once for
// all of them. Everything read from screen or its reward has to come before hideBattle, because
// both are references into battleScreen.
void MainBattle::victory(Event*) {
  if (!battleScreen) return;
  auto& screen = *battleScreen;
  Reward& reward = screen.reward;
  // Changes the screen's own reward in place, before the branches copy it, so each payout includes
  // the completed gold.
  BattleFlow::completeVictoryGold(reward, screen.rogueBonus);
  auto box = m_.purchases.getRewardBox();
  advanceDailyQuest();

  const bool raid = m_.isRaiding;
  const bool captain = m_.isCaptain;
  // Taken before winRaid raises raidsWon, so that the level read again after the payout shows
  // whether this victory moved it.
  std::uint32_t wantedBefore = 0;
  std::shared_ptr<Reward> paid;
  if (raid) {
    wantedBefore = m_.player->getWantedLevel();
    winRaid(reward);
    // The copy is made after winRaid, which may still add the XP bonus to reward; an earlier copy
    // would pay without it.
    paid = std::make_shared<Reward>(reward);
    m_.audio.playWinSound1();
  } else if (captain) {
    winCaptain(reward);
    paid = std::make_shared<Reward>(reward);
    m_.audio.playWinSound2();
  } else {
    // Here the reward to pay is the one takeTile hands back, not the copy passed in. It is
    // dereferenced just below, so takeTile must return one.
    paid = m_.invasion.takeTile(std::make_shared<Reward>(reward));
    m_.audio.playWinSound1();
  }
  m_.player->parseReward(*paid);
  // The reward has already been credited at this point: without a box the player misses the popup,
  // not the loot.
  if (box) {
    box->initReward("#victory", *paid, m_.player.get(), raid, battleTile.get(), raid);
    box->TYPE = std::string(kBattleBox);
    m_.addChild(box);
    m_.stack.updateBg();
  }
  // Only a mark: removeRewardBox finds it when a reward popup closes, sets it to No and then runs
  // the LAND_2 check, so the tutorial doesn't cover the loot.
  if (screen.firstBattle) m_.save.set(kTutorialPending, std::string(keys::Yes));
  showWeaknessHelp();
  if (raid) {
    const std::uint32_t wanted = m_.player->getWantedLevel();
    // Shown only when the level rose. Levels count from 1 and the tables from 0: a rise from 1 to
    // 2 reads entry 1. RAID_BONUS holds fractions, so 0.15 shows as 15, while RAID_WANTED_BONUS
    // holds factors, so 1.2 shows as 20; the rounding also removes the floating-point remainder of
    // 1.2 - 1.
    if (wanted > wantedBefore && wanted > 0) {
      const double at = wanted - 1;
      m_.popups.showFeedbackDialog(
          "#raid_bonus", "#raid_bonus_text", numberText(wanted),
          numberText(roundHalfUp(GAMERULES::RAID_BONUS.at(static_cast<std::size_t>(at)) * kPercent)),
          numberText(
              roundHalfUp((GAMERULES::RAID_WANTED_BONUS.at(static_cast<std::size_t>(at)) - 1) * kPercent)));
    }
  }
  hideBattle();
  m_.save.saveGame();
  if (captain) {
    m_.tutorials.checkCompletedTutorial(kTaskCaptain);
  } else if (!raid) {
    m_.tutorials.checkCompletedTutorial(kTaskTile);
  }
  // Cleared last. showPrepareScreen picks the kind of battle from these two flags, so one left set
  // would open the next tile battle as a raid or a captain's fight.
  m_.isRaiding = false;
  m_.isCaptain = false;
}

void MainBattle::advanceDailyQuest() {
  auto quest = m_.player->dailyQuest;
  if (!quest || quest->completed || !battleScreen) return;
  // The type and the condition must both hold: a STRATEGY quest moves only if strategyUsed stayed
  // false, a WINS quest on each victory. The badge is refreshed below even when nothing moved.
  for (const auto& step : kQuestSteps) {
    if (step.type == quest->TYPE && step.counts(*battleScreen)) quest->increaseProgress();
  }
  updateDailyQuest();
}

// Adds to the caller's reward in place. Without a target player, or with one whose wanted level is
// 0, the reward stays as it was, but the raid still counts as won.
void MainBattle::winRaid(Reward& reward) {
  auto target = m_.online.targetPlayer;
  if (target) {
    const double wanted = target->getWantedLevel();
    if (wanted > 0) {
      BattleFlow::applyRaidXpBonus(reward, wanted,
                                   GAMERULES::getRaidDifficulty(m_.player->getLevel(), target->getLevel()));
    }
  }
  // showPrepareScreen stored Yes when this raid was opened; left that way, the won raid would
  // still count as abandoned.
  m_.save.set(keys::RaidQuit, std::string(keys::No));
  m_.save.set(keys::RaidPending, std::string(keys::Yes));
  m_.player->raidsWon += 1;
  // A stored raid object is what makes this win a revenge. The status has to be set before
  // reopenProfile, which tests it for "REVENGE".
  if (m_.save.get(keys::RaidObject).as<RaidObject>()) {
    avengeRaid();
    m_.raidStatus = "REVENGE";
    m_.social.refreshSocial();
  } else {
    m_.raidStatus = "VICTORY";
  }
  raidEnd();
  showSocialScreens(false);
  reopenProfile();
}

// The raided player's profile opens afresh. After a revenge its row no longer carries the raid
// just avenged, or the new profile would offer the same revenge again.
void MainBattle::reopenProfile() {
  auto& target = m_.online.targetUser;
  if (m_.raidStatus == "REVENGE") target.raidObject = nullptr;
  m_.user.hideUser();
  m_.online.loadUser(target.GUID);
  m_.user.showUser();
  if (auto& screen = m_.user.userScreen) {
    screen->isRevenge = false;
    screen->raidObject = nullptr;
  }
  // Filled after the raid was dropped from target, so a revenge gives a row without a raid object.
  PickedRow row;
  row.GUID = target.GUID;
  row.playerName = target.playerName;
  row.avatarID = target.avatarID;
  row.raidObject = target.raidObject;
  m_.user.initProfile(row);
}

// The raid being avenged gives back the tile it took, and leaves the list of raids suffered.
void MainBattle::avengeRaid() {
  auto raid = m_.save.get(keys::RaidObject).as<RaidObject>();
  if (!raid) return;
  if (auto tile = raid->tile) {
    tile->lost = false;
    const std::string key = BoardGenerator::keyOf(static_cast<int>(tile->ID));
    // A tile of the open board goes into the live tiles and its view is rebound; a tile of another
    // board is written into that board's saved tiles, as no view shows it.
    if (tile->BOARD_ID == m_.boardID) {
      m_.boardTiles.set(key, tile);
      m_.boardView.rebindTile(tile);
    } else {
      Value stored = m_.save.get(keys::boardTiles(tile->BOARD_ID));
      stored.set(key, tile);
      m_.save.set(keys::boardTiles(tile->BOARD_ID), stored);
    }
  }
  // Compared by raidID and not by pointer, since the raid read from the save need not be the same
  // object as the one in the list. Null entries are left in place.
  std::erase_if(m_.raidObjects, [&](const auto& r) { return r && r->raidID == raid->raidID; });
}

void MainBattle::winCaptain(Reward& reward) {
  m_.analytics.progression(true, bossLevels(m_.captains));
  const auto& c = m_.captains;
  // Counted per board and type, so board 2 with "UNIT3" counts under "2_UNIT3". It comes before
  // showCaptains, whose ladder asks Captains::beaten about this player.
  m_.player->captainsDefeated[numberText(c.captainBoardID) + "_" + c.captainType] += 1;
  m_.empire.showEmpire();
  // With debug_win set, fightCaptain left the ladder open, so there is nothing to bring back.
  if (!m_.debug_win) m_.captains.showCaptains(c.captainBoardID, c.captainType);
  // The bonus is optional, the chest card is not: a captain without a bonus still gives the
  // board's chest.
  if (auto bonus = GAMERULES::getCaptainReward(c.captainBoardID, c.captainDifficulty))
    reward.mergeReward(*bonus);
  reward.CARDS.push_back(GAMERULES::getChestCard(c.captainBoardID));
}

void MainBattle::showWeaknessHelp() {
  if (!battleScreen) return;
  auto& screen = *battleScreen;
  // While the tutorial overlay is up, the fallen units get a deadTime of -1 and neither help is
  // shown or marked.
  if (m_.isShown(kTutorialOverlay)) {
    for (const auto& unit : screen.deadVikings) {
      if (unit) unit->deadTime = -1;
    }
    return;
  }
  // At most one of the two per battle: if a first death and a weakened unit come together, the
  // cure hint waits for a later battle. Both tests ask whether the key exists, so the cure mark
  // stays used up after removeRewardBox turns it to No.
  if (!m_.save.has(kHelpWeakness) && !screen.deadVikings.empty()) {
    m_.save.set(kHelpWeakness, std::string(keys::Yes));
    m_.popups.showGameInfo("WEAKNESS");
  } else if (!m_.save.has(kCurePending) && !screen.weakVikings.empty()) {
    m_.save.set(kCurePending, std::string(keys::Yes));
  }
}

void MainBattle::defeat(Event*) {
  if (!battleScreen) return;
  auto& screen = *battleScreen;
  m_.audio.playDefeatSound1();
  Reward& reward = screen.reward;
  BattleFlow::completeDefeatGold(reward, screen.rogueBonus);
  m_.player->parseReward(reward);
  increaseVikingXP(false);
  const bool raid = m_.isRaiding;
  const bool captain = m_.isCaptain;
  if (raid) {
    // The profile comes back too, unlike after a won raid, where reopenProfile builds a new one.
    showSocialScreens(true);
    m_.save.set(keys::RaidQuit, std::string(keys::No));
    m_.player->raidsLost += 1;
    m_.raidStatus = "DEFEAT";
    raidEnd();
    m_.player->getRaidResults();
    m_.popups.showFeedbackDialog("#raid_lost", "#raid_lost_text", "-1");
  }
  // Has to precede saveGame, or the deaths of a lost battle would be written to the save.
  BattleFlow::undoDeaths(screen.deadVikings);
  hideBattle();
  m_.save.saveGame();
  if (captain) {
    m_.tutorials.checkCompletedTutorial(kTaskCaptain);
    m_.empire.showEmpire();
    m_.analytics.progression(false, bossLevels(m_.captains));
  }
  m_.isRaiding = false;
  m_.isCaptain = false;
  // Delayed under this object and the tag "advert"; with no current scheduler the banner is
  // skipped.
  if (auto* scheduler = Scheduler::current()) {
    scheduler->delayedCall(kAdvertDelayS, this, "advert", [this] { m_.ads.showLargeBanner(); });
  }
}

void MainBattle::showSocialScreens(bool withProfile) {
  if (auto& social = m_.social.socialScreen) m_.addChild(social);
  if (auto& user = m_.user.userScreen; user && withProfile) m_.addChild(user);
  m_.stack.updateBg();
}

}  // namespace rf
