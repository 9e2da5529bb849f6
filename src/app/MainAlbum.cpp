/*
 * Adds newly gained unit cards to the player's album, pays crystals for the targets the rules
 * report as reached, and runs the album screen from bitmap loading to disposal. Counting writes
 * straight into the player's album, avatars, crystals and achievement total. The screen opens in
 * two steps: showAlbum starts the load, and the load's callback builds, wires, initialises and
 * opens the screen. Slots pressed there come back as events whose numbers feed the two dialog
 * methods.
 */
#include "app/MainAlbum.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "core/Numbers.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/rules/AlbumRules.h"
#include "model/rules/GAMERULES.h"
#include "engine/clips/ClipLibrary.h"
#include "screens/Cards/AlbumScreen.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Bitmaps/AlbumBitmaps.h"
#include "ui/popups/PopupKit.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

constexpr const char* kTribes[] = {"UNIT1", "UNIT2", "UNIT3"};
constexpr std::string_view kAllKind = "ALL";
constexpr std::string_view kScreen = "albumScreen";
constexpr std::string_view kHelpAlbum = "help_ALBUM";

// Drops the fraction, so 4.7 gives "4".
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

// Each call adds the cards on top of the stored counts, so pass a card only once, when it is
// gained. Passing it again counts it twice.
void MainAlbum::checkAlbum(const std::vector<std::shared_ptr<Card>>& cards, bool hidden) {
  auto& player = *m_.player;
  if (!player.albumAchievements) return;
  auto& album = *player.albumAchievements;
  const auto& types = AlbumRules::ALBUM_TYPES;
  std::uint32_t crystals = 0;
  bool newAvatar = false;
  for (std::uint32_t tier = 1; tier <= kTiers; ++tier) {
    for (const char* tribe : kTribes) {
      // The row's counts: each profession's stored count plus the new vikings of it; a complete
      // set is the smallest of the five.
      std::vector<std::uint32_t> counts;
      for (const auto& kind : types) {
        if (kind == kAllKind) continue;
        std::uint32_t n = album.get(AlbumAchievements::nameOf(tier, tribe, kind));
        for (const auto& card : cards) {
          const auto* unit = dynamic_cast<const UnitCard*>(card.get());
          if (unit && unit->tier == tier && unit->unitType == tribe && unit->profession == kind) ++n;
        }
        counts.push_back(n);
      }
      // The smallest count is appended last, while the loop below pairs counts[k] with types[k],
      // so "ALL" has to be the last entry of ALBUM_TYPES. Counts 4, 2, 5, 3, 2 append a 2: two
      // complete sets. At least one other type must exist, or there is no minimum to read.
      counts.push_back(*std::min_element(counts.begin(), counts.end()));
      for (std::size_t k = 0; k < types.size(); ++k) {
        const auto name = AlbumAchievements::nameOf(tier, tribe, types[k]);
        // The album still holds the old count here, so the rules get the new and the stored number
        // side by side. The count is therefore written back only at the end of the pass.
        const auto status = AlbumRules::getAlbumStatus(types[k], counts[k], album.get(name));
        crystals += status.reward;
        for (std::uint32_t l = 1; l <= status.numAchievements; ++l) {
          // The running total is raised after this loop, so l stands for each achievement's place.
          // With 3 earned before and 2 new ones, l = 1 gives 4 and unlocks an avatar, and l = 2
          // gives 5 and doesn't.
          const bool even = (player.numAchievements + l) % 2 == 0;
          const auto& avatars = GAMERULES::ICONS_AVATARS;
          if (even && player.unlockedAvatars.size() < avatars.size()) {
            // The length of the unlocked list is the index of the next avatar, so avatars are
            // handed out in table order. The size check above stops this once the table is used
            // up.
            player.unlockedAvatars.push_back(avatars[player.unlockedAvatars.size()]);
            newAvatar = true;
          }
        }
        player.numAchievements += status.numAchievements;
        album.set(name, counts[k]);
      }
    }
  }
  // Without a reward the new counts stay in the player's album, but no box opens and no save is
  // made from here.
  if (crystals == 0) return;
  if (m_.menu) m_.menu->activateButton("album");
  player.crystals += crystals;
  ModelServices::reportResource("crystals", toS32(crystals), "game");
  if (auto box = m_.purchases.getRewardBox()) {
    box->initAchievement(crystals, newAvatar, &player);
    if (hidden) box->setVisible(false);
    m_.stack.open(box, "rewardBox");
  }
  m_.save.saveGame(true);
}

void MainAlbum::showAlbum(Event*) {
  // albumScreen stays empty until the bitmaps are in, so loading_ covers the time between and
  // keeps a second press from starting another load.
  if (albumScreen || loading_) return;
  m_.board.showLoadingScreen();
  // Set before the load starts: if the callback ran at once, setting it afterwards would leave it
  // true and block later openings.
  loading_ = true;
  AlbumBitmaps::loadBitmaps([this] { albumScreenReady(); });
}

void MainAlbum::albumScreenReady() {
  loading_ = false;
  if (m_.menu) m_.menu->deactivateButton("album");
  auto screen = ClipLibrary::current()->makeAs<AlbumScreen>("AlbumScreen");
  screen->on(albumEvents::AlbumSelected, this, "slot", [this](Event& e) {
    if (auto* slot = dynamic_cast<AlbumItem*>(e.target)) {
      // numTotal lands in a bool parameter, so a total of 0 means the slot never counted a card.
      albumSelected(slot->numTotal, slot->numCollected, slot->numTarget);
    }
  });
  screen->on(albumEvents::AllSelected, this, "all", [this](Event& e) {
    if (auto* row = dynamic_cast<AlbumItems*>(e.target)) albumSelectedAll(row->allCount, row->allTarget);
  });
  popup::onPress(*screen, "closeBtn", this, "close", [this] { hideAlbum(); });
  popup::onPress(*screen, "helpBtn", this, "help", [this] { helpAlbum(); });
  screen->on(popup::kCloseWindow, this, "closeWindow", [this](Event& e) { hideAlbum(&e); });
  screen->init(*m_.player);
  albumScreen = screen;
  m_.board.hideLoadingScreen();
  m_.stack.open(screen, kScreen);
  // The help opens by itself the first time only. The mark is stored and flushed before the help
  // is shown.
  if (!m_.save.has(kHelpAlbum)) {
    m_.save.set(kHelpAlbum, keys::Ok);
    m_.save.flush();
    helpAlbum();
  }
  m_.stack.updateBg();
}

void MainAlbum::hideAlbum(Event*) {
  // Only a screen that sits directly on the document class is removed and disposed. The reference
  // is dropped either way, which lets showAlbum open a new one.
  if (albumScreen && albumScreen->parent() == &m_) {
    m_.removeChild(albumScreen.get());
    albumScreen->dispose();
  }
  albumScreen = nullptr;
}

void MainAlbum::helpAlbum(Event*) { m_.popups.showGameInfo("ALBUM"); }

void MainAlbum::albumSelected(bool everCounted, std::uint32_t collected, std::uint32_t target) {
  if (!everCounted) {
    m_.popups.showFeedbackDialog("#viking_card", "#album_not_collected");
    return;
  }
  // The numbers are unsigned, so the count is capped at the target before subtracting. Target 10
  // with 12 collected gives 0 instead of wrapping to a huge number.
  m_.popups.showFeedbackDialog("#viking_card", "#album_remaining2", whole(target - std::min(target, collected)),
                               whole(AlbumRules::ALBUM_REWARDS.front()));
}

// Complete sets quote the last entry of ALBUM_REWARDS, single professions the first.
void MainAlbum::albumSelectedAll(std::uint32_t count, std::uint32_t target) {
  m_.popups.showFeedbackDialog("#vikings", "#album_remaining", whole(target - std::min(target, count)),
                               whole(AlbumRules::ALBUM_REWARDS.back()));
}

}  // namespace rf
