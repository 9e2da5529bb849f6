/*
 * Runs the player's own profile screen: it builds the screen, applies the name and avatar chosen
 * there to the player, and saves each change at once. The screen reports edits as events, and the
 * handlers copy the values from the screen or its picker into the player. The profileChanged flag
 * collects edits during a visit, so hideProfile sends them to the server once, however many there
 * were.
 */
#include "app/MainSocialProfile.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Social/Profile.h"
#include "ui/MenuItems/Menu.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {
constexpr std::string_view kScreenName = "profileScreen";
}

bool MainSocialProfile::isOpen() const { return profileScreen && m_.isShown(kScreenName); }

void MainSocialProfile::showProfile(Event*) {
  m_.audio.playTapSound();
  profileReady();
}

// Opens the profile without the tap sound, which showProfile adds for a button press.
void MainSocialProfile::profileReady() {
  // Asked for on each opening. The screen starts with the awards the player already holds, and
  // MainSocialHighscores redraws them if a reply finds it open.
  m_.online.loadAwards();
  // An old screen is removed without hideProfile, so a pending profileChanged survives until the
  // new one is closed.
  if (isOpen()) m_.removeChild(profileScreen.get());
  auto screen = std::dynamic_pointer_cast<Profile>(ClipLibrary::current()->make(Profile::kSymbol));
  if (!screen || !m_.player) return;
  screen->setName(std::string(kScreenName));
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideProfile(&e); });
  screen->on("NAME_SAVED", this, "saved", [this](Event& e) { nameSaved(&e); });
  screen->on("NAME_INVALID", this, "invalid", [this](Event& e) { nameInvalid(&e); });
  screen->on("UPDATE_NAME", this, "name", [this](Event& e) { updateName(&e); });
  screen->on("UPDATE", this, "avatar", [this](Event& e) { updateAvatar(&e); });
  popup::onPress(*screen, "helpTrophiesBtn", this, "trophies", [this] { showHelpTrophies(); });
  popup::onPress(*screen, "helpAvatarBtn", this, "avatars", [this] { showHelpAvatars(); });
  popup::onPress(*screen, "helpRaidsBtn", this, "raids", [this] { showHelpRaids(); });
  screen->initAwards(m_.player->awards, true);
  // Must come before updateProfile, which reaches the screen through this pointer.
  profileScreen = screen;
  updateProfile();
  m_.addChild(screen);
  // A help box still open, such as the social screen's first-time help, stays over the profile.
  if (auto help = m_.childPtrByName("gameInfo")) m_.addChild(help);
  m_.board.hideLoadingScreen();
  m_.stack.updateBg();
}

void MainSocialProfile::updateProfile() {
  if (profileScreen && m_.player) profileScreen->init(*m_.player);
}

// Gives feedback only; the name itself is stored by updateName on a separate event.
void MainSocialProfile::nameSaved(Event*) {
  m_.tutorials.checkCompletedTutorial(kTutorialTaskName);
  m_.stack.showToast("#name_saved");
}

void MainSocialProfile::nameInvalid(Event*) { m_.popups.showFeedbackDialog("#invalid", "#invalid_name_text"); }

void MainSocialProfile::updateName(Event*) {
  if (!profileScreen || !m_.player) return;
  m_.player->playerName = profileScreen->playerName;
  saveProfile();
  // Set here and in updateAvatar, and cleared when hideProfile has sent the change.
  profileChanged = true;
  m_.online.checkImmersive();
}

void MainSocialProfile::updateAvatar(Event*) {
  if (!profileScreen || !m_.player) return;
  auto& picker = profileScreen->child<MovieClip>("selectBox").child<AvatarSelection>("avatars");
  // With no icon picked nothing is changed or saved, and the selection box stays open.
  if (picker.selectedIcon.empty()) return;
  profileScreen->playerAvatar = picker.selectedIcon;
  // The player must have the new icon before saveProfile and updateProfile, as the latter fills
  // the screen from the player again.
  m_.player->playerAvatar = picker.selectedIcon;
  profileScreen->child("selectBox").setVisible(false);
  if (m_.menu) m_.menu->showAvatar(picker.selectedIcon);
  saveProfile();
  updateProfile();
  profileChanged = true;
  m_.stack.showToast("#avatar_saved");
}

void MainSocialProfile::saveProfile() { m_.save.saveGame(); }

void MainSocialProfile::showHelpTrophies(Event*) {
  m_.audio.playTapSound();
  m_.popups.showFeedbackDialog("#trophies", "#trophies_text");
}

void MainSocialProfile::showHelpAvatars(Event*) {
  m_.audio.playTapSound();
  m_.popups.showGameInfo("AVATARS");
}

void MainSocialProfile::showHelpRaids(Event*) {
  m_.audio.playTapSound();
  if (!m_.player) return;
  // At RAID_LEVEL_MAX or above the fixed maxed text is used. Below it, [X] is replaced by the
  // remaining number, so 3 remaining puts a 3 in its place. The general raid text follows in both
  // cases.
  const bool maxed = m_.player->getWantedLevel() >= GAMERULES::RAID_LEVEL_MAX;
  std::string text = maxed ? LangTool::translateQuick("#raid_maxed")
                           : popup::fill(LangTool::translateQuick("#raid_remaining"), "[X]",
                                         numberText(GAMERULES::getRaidWantedLevelRemaining(*m_.player)));
  text += LangTool::translateQuick("#raid_text");
  m_.popups.showGameInfoBox(LangTool::translateQuick("#raid_level"), text, "RAID_LEVEL", {}, {}, {}, false);
}

void MainSocialProfile::hideProfile(Event*) {
  // Checked before the screen is removed and regardless of whether it is still shown, so an edit
  // is sent even if the screen has already left the stage.
  if (profileChanged) {
    m_.online.sendPrivacySQL();
    profileChanged = false;
  }
  if (isOpen()) m_.removeChild(profileScreen.get());
  profileScreen = nullptr;
}

}  // namespace rf
