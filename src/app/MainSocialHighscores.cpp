/*
 * Opens and closes the highscores screen, asks the online part for its lists and turns the replies
 * into rows, a rank and trophy counts. Opening wires the screen's events and stores the pointer
 * before it starts the load, because the refresh and the error path reach the screen through that
 * pointer. Both replies overwrite the same awards on the player, and an open profile screen is
 * redrawn from them.
 */
#include "app/MainSocialHighscores.h"

#include "app/Main.h"
#include "app/online/ListRows.h"
#include "app/online/ReplyFields.h"
#include "engine/clips/ClipLibrary.h"
#include "model/GUID.h"
#include "model/Player.h"
#include "screens/Social/HighscoresScreen.h"
#include "screens/Social/Profile.h"
#include "screens/Social/UserItems.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kScreenName = "highscoresScreen";
constexpr std::string_view kHelpHighscores = "help_HIGHSCORES";
constexpr std::string_view kHelpBounty = "help_BOUNTY";
constexpr std::uint32_t kMaxRank = 1'000'000'000;

}  // namespace

// The pointer alone is not enough: it is set in highscoresReady before the screen is added to the
// stage.
bool MainSocialHighscores::isOpen() const { return highscoresScreen && m_.isShown(kScreenName); }

void MainSocialHighscores::showHighscores(Event*) { highscoresReady(); }

void MainSocialHighscores::highscoresReady() {
  // The new screen takes the same name, and isOpen looks screens up by name, so an old one has to
  // go first.
  if (isOpen()) m_.removeChild(highscoresScreen.get());
  auto screen = std::dynamic_pointer_cast<HighscoresScreen>(ClipLibrary::current()->make(HighscoresScreen::kSymbol));
  if (!screen) return;
  screen->setName(std::string(kScreenName));
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideHighscores(&e); });
  screen->on(LoadingBoxSmall::kRetry, this, "retry", [this](Event& e) { retryHighscores(&e); });
  screen->on(kProfileSelected, this, "pick", [this](Event& e) { m_.social.initLoadUser(&e); });
  highscoresScreen = screen;
  refreshHighscores();
  m_.addChild(screen);
  if (!m_.save.has(kHelpHighscores)) {
    m_.save.set(kHelpHighscores, std::string(keys::Ok));
    m_.save.flush();
    m_.popups.showGameInfo("HIGHSCORES");
  }
  m_.board.hideLoadingScreen();
  m_.stack.updateBg();
}

void MainSocialHighscores::hideHighscores(Event*) {
  if (isOpen()) m_.removeChild(highscoresScreen.get());
  highscoresScreen = nullptr;
}

void MainSocialHighscores::refreshHighscores() {
  m_.online.loadHighscores();
  if (highscoresScreen) highscoresScreen->refreshStart();
}

// Unlike refreshHighscores, this asks again without calling refreshStart on the screen.
void MainSocialHighscores::retryHighscores(Event*) { m_.online.loadHighscores(); }

void MainSocialHighscores::errorLoading() {
  if (highscoresScreen) highscoresScreen->errorLoading();
}

void MainSocialHighscores::readHighscores(const FormFields& reply) {
  if (!m_.player) return;
  const bool open = isOpen();
  std::array<UserList::Rows, 4> lists;
  // One index ties a frame name, the screen's list and the slot in lists together, so kFrames may
  // hold at most four entries.
  if (open) {
    for (std::size_t f = 0; f < HighscoresScreen::kFrames.size(); ++f) {
      auto& list = highscoresScreen->list(f);
      for (const auto& r : social::highscoreRows(reply, HighscoresScreen::kFrames[f])) {
        auto row = std::dynamic_pointer_cast<UserItemHighscores>(ClipLibrary::current()->make("UserItemHighscores"));
        row->init(r.index, r.guid, r.name, r.avatar, r.gold, r.index + 1, r.guid == m_.player->playerGUID,
                  &list.scrollArea);
        lists[f].push_back(row);
      }
    }
  }
  const auto rank = reply::number(reply, "pPos");
  // A pPos of -1 leaves the rank on the screen as it is. Any other reply sets it, to 0 when no
  // whole number can be read.
  if (!(rank && *rank == -1) && open) {
    highscoresScreen->setRank(reply::whole(reply, "pPos", kMaxRank).value_or(0));
  }
  // These rows are built even with the screen closed, since finding the player's own entry here
  // triggers the one-time bounty dialog.
  UserList::Rows wanted;
  for (const auto& w : social::wantedRows(reply)) {
    Player record;
    record.playerAvatar = w.avatar;
    record.playerGUID = w.guid;
    record.playerName = w.name;
    record.raidsWon = w.won;
    record.raidsLost = w.lost;
    const bool own = GUID::same(w.guid, m_.player->playerGUID);
    auto row = std::dynamic_pointer_cast<UserItemWanted>(ClipLibrary::current()->make("UserItemWanted"));
    row->init(w.index, w.index + 1, record, own);
    wanted.push_back(row);
    if (own && !m_.save.has(kHelpBounty)) {
      m_.save.set(kHelpBounty, std::string(keys::Ok));
      m_.popups.showFeedbackDialog("#wanted", "#bounty_player");
    }
  }
  m_.player->awards = social::trophies(reply, {"awUall", "awUmonth", "awUweek", "awUday"});
  showTrophies();
  if (open) highscoresScreen->initItems(lists, wanted);
}

// Reads four other field names than readHighscores into the same awards, so the later reply wins.
void MainSocialHighscores::readAwards(const FormFields& reply) {
  if (!m_.player) return;
  m_.player->awards = social::trophies(reply, {"awUgold", "awUsilver", "awUbronze", "awUwood"});
  showTrophies();
}

void MainSocialHighscores::showTrophies() {
  // With the profile closed nothing is lost: profileReady passes the stored awards to the next
  // screen. Both callers have checked the player.
  if (m_.profile.isOpen()) m_.profile.profileScreen->initAwards(m_.player->awards, true);
}

}  // namespace rf
