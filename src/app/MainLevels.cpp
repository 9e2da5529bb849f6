/*
 * Compares the level read from the XP with currentLvlPlayer and pays every level between them into
 * the player. The amounts are also summed in the public fields, from which levelUp fills the box,
 * so they must stay untouched until it has been shown. When the board is not free, delayedLevelUp
 * carries the box over to checkLevelUpDelay; the rewards themselves do not wait.
 */
#include "app/MainLevels.h"

#include <string>

#include "app/Main.h"
#include "core/Numbers.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

constexpr std::string_view kHelpRaiding = "help_raiding";
constexpr std::string_view kHelpSync = "help_sync";
constexpr std::string_view kSocialItem = "social";
constexpr std::string_view kCrystals = "crystals";

std::int32_t levelOf(double xp) { return static_cast<std::int32_t>(LevelManager::getLevel("player", xp).lvl); }

}  // namespace

void MainLevels::checkPlayerLevel() {
  if (m_.isRestoring) return;
  const std::int32_t reached = levelOf(m_.player->xp);
  if (reached <= m_.currentLvlPlayer) return;
  crystalIncrease = 0;
  mpIncrease = 0;
  fpIncrease = 0;
  const std::int32_t old = m_.currentLvlPlayer;
  numLevelsGained = reached - old;
  // Raised before anything is paid or saved: saveGame below looks at the level again, and with the
  // old level still here the same rewards would be paid twice.
  m_.currentLvlPlayer = reached;
  newSkill = GAMERULES::getPlayerUnlockedStrategyCards(reached).size() >
             GAMERULES::getPlayerUnlockedStrategyCards(old).size();
  auto& player = *m_.player;
  // From level 4 to 8, level 5 pays mastery, level 8 pays food and the four levels bring 12
  // crystals.
  for (std::int32_t level = old + 1; level <= reached; ++level) {
    if (level % kMasteryEvery == 0) {
      const auto points = toU32(GAMERULES::getMasteryIncrease(level - 1, level));
      player.masteryPoints += points;
      mpIncrease += points;
    }
    // Levels 1 and 2 leave a remainder of -2 and -1, so they pay no food.
    if ((level - kFoodFrom) % kMasteryEvery == 0) {
      const auto points = toU32(GAMERULES::getFoodIncrease(level - 1, level));
      player.foodPoints += points;
      fpIncrease += points;
    }
    player.crystals += kCrystalsPerLevel;
    crystalIncrease += kCrystalsPerLevel;
    ModelServices::reportResource(kCrystals, static_cast<std::int32_t>(kCrystalsPerLevel));
  }
  if (boardFree()) {
    levelUp();
  } else {
    delayedLevelUp = true;
  }
  m_.save.saveGame();
}

// The owed box waits out whatever still covers the board (the battle's reward popup, a
// preparation the board's zoom-back unlocked under), so that boxes never stack.
void MainLevels::checkLevelUpDelay() {
  if (delayedLevelUp && boardFree()) levelUp();
}

bool MainLevels::boardFree() const { return m_.stack.isBoardActive() && !m_.isBattle; }

void MainLevels::levelUp() {
  m_.audio.playSuccess3Sound();
  // Without a box the rest still runs, and the owed level-up counts as shown.
  if (auto box = m_.purchases.getRewardBox()) {
    box->initLevelUp(crystalIncrease, fpIncrease, mpIncrease, newSkill, m_.player.get());
    m_.stack.open(box, "rewardBox");
    // A battle still on keeps its screen above the box.
    if (auto battle = m_.childPtrByName("battleScreen")) {
      m_.addChild(battle);
      m_.stack.updateBg();
    }
  }
  delayedLevelUp = false;
  if (m_.currentLvlPlayer >= static_cast<std::int32_t>(GAMERULES::RAID_LVL_MIN)) {
    hint(kHelpRaiding, "#raiding", "#raid_others");
  }
  auto* social = m_.services.social;
  if (social && social->supported() && m_.player->getLevel() >= kSocialHintLevel && !social->signedIn()) {
    hint(kHelpSync, "#reminder", "#reminder_save");
  }
  m_.analytics.design("LvlUp:" + std::to_string(m_.currentLvlPlayer));
  m_.online.sendEmpireSQL();  // only while the social setting is on
}

// Each hint shows once per save: its flag is flushed at once, so a restart does not bring it back.
void MainLevels::hint(std::string_view flag, std::string_view title, std::string_view text) {
  if (m_.save.has(flag)) return;
  m_.popups.showFeedbackDialog(title, text);
  if (m_.menu) m_.menu->activateButton(kSocialItem);
  m_.save.set(flag, keys::Yes);
  m_.save.flush();
}

}  // namespace rf
