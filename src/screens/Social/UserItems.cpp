/*
 * Fills the player rows of the social lists and turns a press on a row into a bubbling event. A
 * row first gets its identity from init; a UserItem is then shaped for its page by setProfile,
 * setFriend, setRequest or setRaid, which show or hide the optional parts. In scrolling lists a
 * press must be told from a drag: UserItem and UserItemAlly leave that to tap_, while
 * UserItemHighscores compares the content position at press and release.
 */
#include "screens/Social/UserItems.h"

#include <cmath>
#include <vector>

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/LevelManager.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/XpMeter.h"
#include "screens/Social/AvatarFit.h"
#include "screens/Social/WantedIcons.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/scroll/IOSScrollArea.h"
#include "ui/util/NumberManager.h"
#include "ui/util/TextCase.h"

namespace rf {
namespace {

// A name of 11 characters stays whole; one of 12 is cut to its first 8 plus two dots.
constexpr std::size_t kShortNameMax = 11;
constexpr std::size_t kShortNameKept = 8;
constexpr const char* kRaidFrames[] = {"default", "yellow", "red"};

// A score that is infinite or NaN counts as 0, so the level lookup gets a finite number.
PlayerLevel levelOf(double xp) { return LevelManager::getLevel("player", std::isfinite(xp) ? xp : 0); }

}  // namespace

void PickedRow::showName(std::string_view name, bool own) {
  auto& text = child<TextField>("profileNameText");
  text.setText(text::upper(name));
  if (own) text.setTextColor(kOwnRowColor);
}

// All optional icons start hidden, and the page setters show the ones they need. With its children
// deaf to the mouse, the row itself takes the press.
UserItem::UserItem() : tap_(*this, [this] { dispatch(kProfileSelected, true); }) {
  for (const char* name : {"allyIcon", "raidIcon", "tileIcon", "xpMeter", "beIcon"}) child(name).setVisible(false);
  setMouseChildren(false);
}

void UserItem::init(double id, const std::string& guid, const std::string& name, const std::string& avatar, bool own,
                    IOSScrollArea* scrollArea) {
  ID = id;
  GUID = guid;
  playerName = name;
  avatarID = avatar;
  showName(name, own);
  showAvatar(child<AvatarIcon>("avatarIcon"), avatar);
  // setFriend and setRaid show this text again, so they have to be called after init.
  child("extraText").setVisible(false);
  tap_.useScrollArea(scrollArea);
  tap_.listen();
}

void UserItem::setProfile(const Player& player, double xp, bool ally, bool) {
  const double own = player.getLevel();
  const double other = levelOf(xp).lvl;
  // Both sides need the minimum level, and allies cannot be raided. The gap limits only how far
  // the player may be above the other: with a limit of 5, level 20 may raid level 15 but not 14,
  // while a stronger target gives a negative gap and passes.
  const bool raidable = own >= GAMERULES::RAID_LVL_MIN && other >= GAMERULES::RAID_LVL_MIN &&
                        own - other <= GAMERULES::RAID_DIFFERENCE_MAX && !ally;
  difficulty = GAMERULES::getRaidDifficulty(own, other);
  auto& raid = child<MovieClip>("raidIcon");
  raid.setVisible(raidable);
  // Difficulties above 2 share the last frame, so the index stays inside the table.
  raid.gotoAndStop(kRaidFrames[std::min<std::uint32_t>(difficulty, 2)]);
  child("allyIcon").setVisible(ally);
  child("extraText").setVisible(false);
  child("beIcon").setVisible(false);
}

void UserItem::setFriend(double xp, double gold) {
  auto& meter = child<XpMeter>("xpMeter");
  meter.init(levelOf(xp));
  meter.setVisible(true);
  auto& extra = child<TextField>("extraText");
  extra.setText(NumberManager::applyDecimals(std::isfinite(gold) ? gold : 0));
  extra.setVisible(true);
  child("beIcon").setVisible(true);
}

void UserItem::setRequest() { child("beIcon").setVisible(false); }

void UserItem::setRaid(const std::shared_ptr<RaidObject>& raid) {
  raidObject = raid;
  auto& extra = child<TextField>("extraText");
  extra.setText("");
  extra.setVisible(true);
  child("beIcon").setVisible(false);
  // A null raid or one without a tile leaves the tile icon as it was; the constructor hides it.
  if (raid && raid->tile) {
    auto& icon = child<TileGraphics>("tileIcon");
    icon.init(raid->tile, true, nullptr);
    icon.setVisible(true);
  }
}

UserItemHighscores::UserItemHighscores() {
  setMouseChildren(false);
  on(events::MouseDown, this, "press", [this](Event&) {
    pressed_ = true;
    pressY_ = contentY();
  });
  on(events::MouseUp, this, "release", [this](Event&) {
    // A release counts only if the press began on this row.
    if (!pressed_) return;
    pressed_ = false;
    // If the list moved by kTolerance or more in between, it was a drag and nothing is sent.
    if (std::abs(contentY() - pressY_) < kTolerance) dispatch(kProfileSelected, true);
  });
}

// The life token is tested before the area is used, because the raw pointer may outlive it.
// Without an area both readings are 0, so press and release count as a tap.
double UserItemHighscores::contentY() const {
  if (!area_ || areaLife_.expired() || !area_->item()) return 0;
  return area_->item()->y();
}

// Position 1 gives frame 1, positions 2 and 3 frame 2, 4 to 10 frame 3, and the rest frame 4.
// Position 0 is treated like the first.
int UserItemHighscores::awardFrame(std::uint32_t position) {
  if (position <= 1) return 1;
  if (position <= 3) return 2;
  if (position <= 10) return 3;
  return 4;
}

void UserItemHighscores::init(double id, const std::string& guid, const std::string& name, const std::string& avatar,
                              double result, std::uint32_t position, bool own, IOSScrollArea* scrollArea) {
  ID = id;
  GUID = guid;
  playerName = name;
  avatarID = avatar;
  area_ = scrollArea;
  areaLife_ = scrollArea ? scrollArea->lifetimeToken() : std::weak_ptr<const void>{};
  child<MovieClip>("award").gotoAndStop(awardFrame(position));
  child<TextField>("positionText").setText(numberText(position));
  child("top3").setVisible(false);
  child<TextField>("resultText").setText(NumberManager::applyDecimals(result));
  showName(name, own);
  showAvatar(child<AvatarIcon>("avatarIcon"), avatar);
}

UserItemWanted::UserItemWanted() {
  setMouseChildren(false);
  // This row takes no scroll area, so it reports on the press itself without waiting for the
  // release.
  on(events::MouseDown, this, "press", [this](Event&) { dispatch(kProfileSelected, true); });
}

void UserItemWanted::init(double id, std::uint32_t position, Player& record, bool own) {
  ID = id;
  GUID = record.playerGUID;
  playerName = record.playerName;
  avatarID = record.playerAvatar;
  child<TextField>("positionText").setText(numberText(position));
  child<WantedIcons>("wantedIcons").init(record.getWantedLevel(), true);
  showName(playerName, own);
  showAvatar(child<AvatarIcon>("avatarIcon"), avatarID);
}

UserItemAlly::UserItemAlly() : tap_(*this, [this] { dispatch(kAllySelected, true); }) { setMouseChildren(false); }

std::string UserItemAlly::shortName(const std::string& text) {
  // Where each character starts, so a cut never splits one.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx; each other byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= kShortNameMax) return text;
  // starts[8] is the byte where the ninth character begins, so the first eight are kept. The
  // length check above makes sure that this entry exists.
  return text.substr(0, starts[kShortNameKept]) + "..";
}

void UserItemAlly::init(const std::shared_ptr<FriendObject>& ally) {
  friendObject = ally;
  // A null ally is stored, but the row keeps its earlier contents.
  if (!ally) return;
  name = ally->playerName;
  child<XpMeter>("xpMeter").init(levelOf(ally->xp));
  child<TextField>("profileNameText").setText(shortName(ally->playerName));
  showAvatar(child<AvatarIcon>("avatarIcon"), ally->playerAvatar);
  // A boardID of -1 means no check mark.
  child("checkmark").setVisible(ally->boardID != -1);
}

// init only fills the row. The tap is set up here, with the scroll area handed over before
// listening starts.
void UserItemAlly::initListItem(IOSScrollArea* scrollArea) {
  tap_.useScrollArea(scrollArea);
  tap_.listen();
}

}  // namespace rf
