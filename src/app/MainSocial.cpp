/*
 * Builds the social screen, fills its lists from the server's replies and answers the taps made in
 * them. socialReady makes a new screen each time, wires its events and starts the load; rows then
 * come in through fillSocial for the full load or fillPage for one list. The paging indexes sit on
 * the screen, taken from each reply, and the end index goes out with the next request. Replies
 * that arrive when the screen is not open are dropped.
 */
#include "app/MainSocial.h"

#include <algorithm>

#include "app/Main.h"
#include "app/online/ListRows.h"
#include "app/online/ReplyFields.h"
#include "engine/clips/ClipLibrary.h"
#include "model/GUID.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserItems.h"
#include "ui/MenuItems/Menu.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"

namespace rf {
namespace {

constexpr std::string_view kScreenName = "socialScreen";
constexpr std::string_view kHelpSocial = "help_SOCIAL";
constexpr std::string_view kFirstLogin = "FB_FIRST_LOGIN";

std::shared_ptr<UserItem> makeRow() {
  return std::dynamic_pointer_cast<UserItem>(ClipLibrary::current()->make("UserItem"));
}

// A number the reply lacks becomes 0, which is also where resetPaging puts the indexes.
double indexOf(const FormFields& reply, std::string_view name) { return reply::number(reply, name).value_or(0); }
// Only the exact text TRUE counts. A missing field is false, so without moreRows no further page
// is expected.
bool isTrue(const FormFields& reply, std::string_view name) { return reply::text(reply, name).value_or("") == "TRUE"; }

}  // namespace

// The pointer alone is not enough, as the screen can be taken off the document by name while this
// member still holds it.
bool MainSocial::isOpen() const { return socialScreen && m_.isShown(kScreenName); }

void MainSocial::showSocial(Event*) { socialReady(); }

void MainSocial::socialReady() {
  if (m_.menu) m_.menu->deactivateButton("social");
  // The old screen goes first, because both carry the same name and a lookup by name could find
  // the wrong one.
  if (isOpen()) m_.removeChild(socialScreen.get());
  auto screen = std::dynamic_pointer_cast<SocialScreen>(ClipLibrary::current()->make(SocialScreen::kSymbol));
  if (!screen) return;
  screen->setName(std::string(kScreenName));
  // Waiting page marks move to the new screen and are then cleared, so a later screen does not
  // show them again. The return above keeps them waiting when no screen could be made.
  for (const auto& page : m_.online.newSocialEvents) screen->pageGroup.setNewPage(page);
  m_.online.newSocialEvents.clear();
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideSocial(&e); });
  screen->on("MORE_PROFILES", this, "more", [this](Event& e) { checkLoadMore(&e); });
  // The handler goes through the member instead of capturing the local pointer; a captured shared
  // pointer would let the screen keep itself alive through its own listener.
  screen->on("MORE_FRIENDS", this, "friends", [this](Event&) {
    if (socialScreen) m_.online.loadFriends(socialScreen->endIndexFriends);
  });
  screen->on("REFRESH", this, "refresh", [this](Event&) { m_.online.loadSocial(); });
  screen->on(LoadingBoxSmall::kRetry, this, "retry", [this](Event& e) { retrySocial(&e); });
  screen->on(kProfileSelected, this, "pick", [this](Event& e) { initLoadUser(&e); });
  screen->on("SEARCH", this, "search", [this](Event&) {
    if (socialScreen) m_.online.searchProfiles(socialScreen->searchText());
  });
  screen->on("SOUND_TAP", this, "tap", [this](Event&) { m_.audio.playTapSound(); });
  screen->init(*m_.player);
  popup::label(screen->child<MovieClip>("searchBtn"), "textValue", "#search");
  popup::label(screen->child<MovieClip>("facebookBtn"), "textValue", "#facebook");
  popup::onPress(*screen, "facebookBtn", this, "facebook", [this] { m_.link.showFacebook(); });
  popup::onPress(*screen, "raidHelpBtn", this, "raidHelp", [this] { showHelpWeeklyRaids(); });
  // Must be set before refreshSocial, which reaches the new screen only through this member.
  socialScreen = screen;
  refreshSocial();
  m_.board.hideBoard();
  m_.addChild(screen);
  // Worked out before the help mark is stored below; the other way round the hint would be hidden
  // on the first opening too.
  screen->child("fbHint").setVisible(!m_.save.has(kFirstLogin) && !m_.save.has(kHelpSocial));
  if (!m_.save.has(kHelpSocial)) {
    m_.save.set(kHelpSocial, std::string(keys::Ok));
    m_.save.flush();
    m_.popups.showGameInfo("SOCIAL");
  }
  m_.board.hideLoadingScreen();
  m_.stack.updateBg();
}

// The board comes back only if the screen was really open, so callers such as restoreTilesReady
// can call this without checking.
void MainSocial::hideSocial(Event*) {
  if (isOpen()) {
    m_.removeChild(socialScreen.get());
    m_.board.showBoard();
  }
  socialScreen = nullptr;
}

void MainSocial::refreshSocial() {
  m_.online.loadSocial();
  if (socialScreen) socialScreen->refreshStart();
}

void MainSocial::retrySocial(Event*) { m_.online.loadSocial(); }

void MainSocial::resetPaging() {
  if (!socialScreen) return;
  socialScreen->startIndex = socialScreen->endIndex = 0;
  socialScreen->startIndexFriends = socialScreen->endIndexFriends = 0;
}

void MainSocial::checkLoadMore(Event*) {
  if (!socialScreen) return;
  // Every further page of a search continues the search while its text stands.
  if (socialScreen->hasSearched) {
    m_.online.searchMoreProfiles(socialScreen->searchText(), socialScreen->endIndex);
  } else {
    m_.online.loadProfiles(socialScreen->endIndex);
  }
}

void MainSocial::showHelpWeeklyRaids(Event*) { m_.popups.showGameInfo("RAIDS_WEEKLY"); }

bool MainSocial::isAlly(const std::string& guid) const {
  return std::any_of(m_.friendObjects.begin(), m_.friendObjects.end(),
                     [&](const auto& f) { return f && f->playerGUID == guid; });
}

// An ally is available when its boardID is -1, meaning that it stands on no tile; one such ally is
// enough.
bool MainSocial::isAllyAvailable() const {
  return std::any_of(m_.friendObjects.begin(), m_.friendObjects.end(),
                     [](const auto& f) { return f && f->boardID == -1; });
}

void MainSocial::initLoadUser(Event* event) {
  auto* row = event ? dynamic_cast<PickedRow*>(event->target) : nullptr;
  if (!row) return;
  m_.audio.playTapSound();
  if (!m_.settings || !m_.settings->social) {
    m_.popups.showFeedbackDialog("#disabled", "#social_disabled");
    return;
  }
  // Recorded before the test for the player's own row, so the target is the picked row on both
  // paths.
  m_.online.targetUser = {row->GUID, row->playerName, row->avatarID, row->raidObject};
  if (m_.player && GUID::same(row->GUID, m_.player->playerGUID)) {
    m_.profile.showProfile();
    return;
  }
  m_.online.loadUser(row->GUID);
  m_.user.showUser();
  // The profile is filled from the row that was tapped, which already carries the name and avatar,
  // and not from a reply.
  m_.user.initProfile(*row);
}

void MainSocial::errorLoading() {
  if (socialScreen) socialScreen->errorLoading();
}

// Callers check isOpen and the player first, since both are used here without a test. The prefix
// tells the reply's field naming apart: "p" for the full load and profile pages, "public" for
// searches.
UserList::Rows MainSocial::profileRows(const FormFields& reply, std::string_view publicPrefix) {
  UserList::Rows out;
  auto& list = socialScreen->list("PROFILES");
  for (const auto& r : social::profileRows(reply, publicPrefix)) {
    auto row = makeRow();
    row->init(r.index, r.guid, r.name, r.avatar, GUID::same(r.guid, m_.player->playerGUID), &list.scrollArea);
    row->setProfile(*m_.player, r.xp, isAlly(r.guid), r.isPublic);
    out.push_back(row);
  }
  return out;
}

// The prefixes are "xF" and "gF" in the full load, but "xp" and "gold" in a reply that holds
// friends alone.
UserList::Rows MainSocial::allyRows(const FormFields& reply, std::string_view xpPrefix, std::string_view goldPrefix) {
  UserList::Rows out;
  auto& list = socialScreen->list("FRIENDS");
  for (const auto& r : social::allyListRows(reply, xpPrefix, goldPrefix)) {
    auto row = makeRow();
    row->init(r.index, r.guid, r.name, r.avatar, false, &list.scrollArea);
    row->setFriend(r.xp, r.gold);
    out.push_back(row);
  }
  return out;
}

// The full load: all four pages, in the order that leaves every page current.
void MainSocial::fillSocial(const FormFields& reply) {
  if (!isOpen() || !m_.player) return;
  auto& s = *socialScreen;
  s.moreRows = isTrue(reply, "moreRows");
  s.moreRowsFriends = isTrue(reply, "moreRowsF");
  const auto profiles = profileRows(reply, "p");
  UserList::Rows raids;
  // Raids come from the game's own list, not from the reply. The index counts the rows made so
  // far, so null entries leave no gap: with a null in second place, the third raid gets index 1.
  for (const auto& raid : m_.raidObjects) {
    if (!raid) continue;
    auto row = makeRow();
    row->init(static_cast<double>(raids.size()), raid->attacker, raid->attackerName, raid->attackerAvatar, false,
              &s.list("RAIDS").scrollArea);
    row->setRaid(raid);
    raids.push_back(row);
  }
  const auto allies = allyRows(reply, "xF", "gF");
  UserList::Rows requests;
  for (const auto& r : social::requestRows(reply)) {
    auto row = makeRow();
    row->init(r.index, r.guid, r.name, r.avatar, false, &s.list("REQUESTS").scrollArea);
    row->setRequest();
    requests.push_back(row);
  }
  s.initItems(profiles, "PROFILES");
  s.initItems(allies, "FRIENDS");
  s.initItems(requests, "REQUESTS");
  s.initItems(raids, "RAIDS");
  s.startIndex = indexOf(reply, "startIndex");
  s.endIndex = indexOf(reply, "endIndex");
  s.startIndexFriends = indexOf(reply, "startIndexF");
  s.endIndexFriends = indexOf(reply, "endIndexF");
}

void MainSocial::fillPage(const std::string& kind, const FormFields& reply) {
  if (!isOpen() || !m_.player) return;
  auto& s = *socialScreen;
  if (kind == "GET_FRIENDS") {
    const auto rows = allyRows(reply, "xp", "gold");
    s.startIndexFriends = indexOf(reply, "startIndexF");
    s.endIndexFriends = indexOf(reply, "endIndexF");
    s.moreRowsFriends = isTrue(reply, "moreRowsF");
    s.addFriends(rows);
    return;
  }
  // GET_FRIENDS has returned by now, so any kind but GET_PROFILES is read as a search.
  const bool search = kind != "GET_PROFILES";
  const auto rows = profileRows(reply, search ? "public" : "p");
  // The indexes are stored before the branches, because the test for an ended search reads
  // startIndex.
  s.startIndex = indexOf(reply, "startIndex");
  s.endIndex = indexOf(reply, "endIndex");
  if (kind == "SEARCH_PROFILES") {
    s.moreRows = isTrue(reply, "moreRows");
    // A first search sets the list's rows anew, while further pages go through addProfiles.
    s.initItems(rows, "PROFILES");
    return;
  }
  // A further page of a search that starts at 0 is not one: the page ends as it is, empty,
  // rather than leaving the screen loading for good.
  if (kind == "SEARCH_MORE_PROFILES" && s.startIndex <= 0) {
    // A reply without startIndex was read as 0 above, so it ends the list here as well.
    s.moreRows = false;
    s.addProfiles({});
    return;
  }
  s.moreRows = isTrue(reply, "moreRows");
  s.addProfiles(rows);
}

}  // namespace rf
