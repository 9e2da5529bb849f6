/*
 * Drives the profile view through two phases. reset shows the loading state and clears loaded,
 * which makes the button handlers ignore presses; initProfile can already fill in name and avatar
 * from the picked row. init then stores both players and the profile, derives level ratio,
 * difficulty and raid cost, and sets every button from them. Presses are judged afresh from that
 * stored state and leave as events, with ally removal and acceptance passing through the confirm
 * box first.
 */
#include "screens/Social/UserScreen.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/LevelManager.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/Social/RaidObject.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/XpMeter.h"
#include "screens/Social/TrophyPanels.h"
#include "screens/Social/UserItems.h"
#include "screens/Social/WantedIcons.h"
#include "ui/Buttons/ButtonClose.h"
#include "ui/Buttons/CostButton.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/MenuItems/MenuItems.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {
constexpr const char* kGlowFrames[] = {"", "yellow", "red"};
constexpr Rgb kOutline = 0x1D1410;
constexpr double kOutlineWidth = 2;
}

// Yes sends whatever kind the last init stored, so init must run before the box is shown. No and
// close only hide it, and nothing is sent.
ConfirmBox::ConfirmBox() {
  for (const char* name : {"yesBtn", "noBtn"}) {
    auto& btn = child<MovieClip>(name);
    btn.setMouseChildren(false);
  }
  popup::label(child<MovieClip>("yesBtn"), "textValue", "#yes");
  popup::label(child<MovieClip>("noBtn"), "textValue", "#no");
  child("yesBtn").on(events::MouseDown, this, "yes", [this](Event&) {
    // Hidden before the event goes out, so a listener that opens the box again is not undone.
    setVisible(false);
    dispatch(updateType, true);
  });
  child("noBtn").on(events::MouseDown, this, "no", [this](Event&) { setVisible(false); });
  child<ButtonClose>("closeBtn").isNested = true;
  child("closeBtn").on(events::MouseDown, this, "close", [this](Event&) { setVisible(false); });
  setVisible(false);
}

void ConfirmBox::init(std::string_view kind) {
  updateType = std::string(kind);
  // Any kind other than REMOVE_FRIEND gets the other text, which here means accepting a request.
  popup::label(*this, "textValue", kind == "REMOVE_FRIEND" ? "#alliance_text2" : "#alliance_text1");
  setVisible(true);
}

// Text and tint ignore the mouse, so the press lands on the button itself. The tap sound is a
// bubbling event of its own, apart from the action the screen attaches to the same press.
UserBtn::UserBtn() {
  child("btnText").setMouseEnabled(false);
  child("tint").setMouseEnabled(false);
  on(events::MouseDown, this, "tap", [this](Event&) { dispatch("SOUND_TAP", true); });
}

UserScreen::UserScreen() {
  // The level badge is the avatar's level meter; the avatar itself always shows.
  for (const char* name : {"friendBtn", "empireBtn"}) child(name).setVisible(false);
  child<MovieClip>("levelItem").child("xpMeter").setVisible(false);
  child<MovieClip>("empireIcon").gotoAndStop("locked");
  child<ButtonRAID>("raidBtn").init("", 0);
  popup::label(*this, "lang_raid", "#raid");
  popup::label(*this, "lang_empire", "#empire");
  // The buttons take the press as one: their pictures and texts do not.
  child<MovieClip>("friendBtn").setMouseChildren(false);
  child<MovieClip>("empireBtn").setMouseChildren(false);
  child<MovieClip>("levelItem").setMouseChildren(false);
  child("levelItem").setMouseEnabled(false);
  child("friendBtn").on(events::MouseDown, this, "ally", [this](Event&) { updateFriend(); });
  child("raidBtn").on(events::MouseDown, this, "raid", [this](Event&) { raidUser(); });
  child("empireBtn").on(events::MouseDown, this, "empire", [this](Event&) { viewEmpire(); });
}

void UserScreen::disableButtons() {
  auto& ally = child<MovieClip>("friendBtn");
  ally.child("tint").setVisible(true);
  ally.setMouseEnabled(false);
  auto& raid = child<ButtonRAID>("raidBtn");
  raid.disable();
  raid.setMouseEnabled(false);
}

// Clears only what the next init fills again. isRevenge and raidObject are left alone, so a
// revenge is still one after a reload that follows an ally action.
void UserScreen::reset() {
  loaded = false;
  child<WantedIcons>("wantedIcons").init(0);
  disableButtons();
  child<MovieClip>("friendBtn").gotoAndStop("default");
  child("cover").setVisible(false);
  child("empireItems").setVisible(false);
  child<LoadingBoxSmall>("loadingBox").beginLoad("#error_connection");
  child("confirmBox").setVisible(false);
  child("empireIcon").setVisible(false);
  child("loadingCover").setVisible(true);
  child("carvings").setVisible(true);
}

void UserScreen::initProfile(const PickedRow& row) {
  userName = row.playerName;
  child<TextField>("playerNameText").setText(row.playerName);
  child<menu::PlayerAvatar>("levelItem").showAvatar(row.avatarID);
  // A raid object on the row marks the visit as a revenge, which later lifts the raid limits in
  // init and raidEvent.
  if (row.raidObject) {
    isRevenge = true;
    raidObject = row.raidObject;
  }
}

void UserScreen::errorLoading() { child<LoadingBoxSmall>("loadingBox").showError(); }

// An empty frame keeps the current picture and colour 0 keeps the text's current colour. The
// outline is therefore chosen from the colour the field ends up with, not from the argument.
// Without touch the button is tinted and takes no press.
void UserScreen::setAllyButton(std::string_view frame, std::string_view key, std::uint32_t color, bool touch) {
  auto& ally = child<MovieClip>("friendBtn");
  if (!frame.empty()) ally.gotoAndStop(std::string(frame));
  auto& text = ally.child<TextField>("btnText");
  LangTool::translate(key, text);
  if (color != 0) text.setTextColor(color);
  // The light colours (the alliance's gold, the limit's red) are outlined to read on the button.
  text.setOutline(kOutline, text.textColor() == kPendingColor ? 0 : kOutlineWidth);
  ally.child("tint").setVisible(!touch);
  ally.setMouseEnabled(touch);
}

void UserScreen::init(Player& p, const std::shared_ptr<Player>& other, const Profile& given) {
  player = &p;
  user = other;
  profile = given;
  loaded = true;
  const double own = p.getLevel();
  const double theirs = other->getLevel();
  // How many times the other level the player's own is: 30 against 10 gives 3. A level of 0 on the
  // other side would divide by zero, so the player's level stands in.
  lvlDiff = theirs > 0 ? own / theirs : own;
  difficulty = GAMERULES::getRaidDifficulty(own, theirs);
  auto& raid = child<ButtonRAID>("raidBtn");
  auto& glow = raid.child<MovieClip>("glow");
  glow.setVisible(difficulty > 0);
  // Difficulties above 2 share the last glow frame; the empty entry at 0 is never used because of
  // the check.
  if (difficulty > 0) glow.gotoAndStop(kGlowFrames[std::min<std::uint32_t>(difficulty, 2)]);

  popup::label(child<MovieClip>("cover"), "textValue", "#profile_text1");
  for (const char* name : {"loadingBox", "loadingCover", "carvings"}) child(name).setVisible(false);
  auto& items = child<MovieClip>("empireItems");
  items.child<ProfileAwards>("awards").init(other->awards, given.highscores);

  // Capping at RAID_MAX bounds the price and still lets the >= RAID_MAX tests below and in
  // raidEvent hold. Each counted raid adds 10 to the base cost, so two raids add 20.
  numRaids = std::min(given.numRaids, GAMERULES::RAID_MAX);
  raidCost = static_cast<std::uint32_t>(GAMERULES::AP_INVADE_COST + kRaidStep * numRaids);
  raid.init("", raidCost);
  auto& level = child<menu::PlayerAvatar>("levelItem");
  level.init(LevelManager::getLevel("player", other->xp));
  auto& badge = level.child("xpMeter");
  badge.setVisible(false);
  child("empireIcon").setVisible(true);
  auto& ally = child<MovieClip>("friendBtn");
  ally.child("tint").setVisible(false);
  ally.setMouseEnabled(true);

  // An ally's empire can be seen even when it is not public. viewEmpire repeats this condition and
  // also wants tiles, which is why the button is tinted when there are none.
  const bool visible = given.isPublic || given.isFriend;
  child("empireIcon").setVisible(!visible);
  child("cover").setVisible(!visible);
  auto& empire = child<MovieClip>("empireBtn");
  empire.setVisible(visible);
  items.setVisible(visible);
  if (visible) {
    empire.child("tint").setVisible(!given.hasTiles);
    items.child<TextField>("playerGoldText").setText(NumberManager::applyDecimals(other->gold));
    items.child<TextField>("playerMiningText").setText(numberText(other->getMiningLevel()));
  }

  // The order of the cases matters. An existing alliance wins over any limit, and a request counts
  // only while neither side's ally list is full. Once one is full, a request in either direction
  // is dropped with REMOVE_REQUEST and the button is locked. If both are full, the
  // playerFriendsMaxed text is shown.
  const bool anyRequest = given.requestSent || given.requestIncoming;
  if (given.isFriend) {
    setAllyButton("active", "#allies", kAllyColor, true);
    badge.setVisible(true);
  } else if (given.requestIncoming && !given.friendsMaxed && !given.playerFriendsMaxed) {
    setAllyButton("pending", "#reply", 0, true);
    updateType = "ACCEPT_FRIEND";
    // An incoming request opens the question at once, without waiting for a press on the ally
    // button.
    child<ConfirmBox>("confirmBox").init(updateType);
  } else if (given.requestSent && !given.friendsMaxed && !given.playerFriendsMaxed) {
    setAllyButton("pending", "#pending", kPendingColor, true);
  } else if (given.playerFriendsMaxed) {
    setAllyButton("", "#profile_text4", kLimitColor, false);
    popup::label(child<MovieClip>("cover"), "textValue", "#profile_text2");
    if (anyRequest) dispatch("REMOVE_REQUEST", true);
  } else if (given.friendsMaxed) {
    setAllyButton("", "#profile_text4", kLimitColor, false);
    popup::label(child<MovieClip>("cover"), "textValue", "#profile_text3");
    if (anyRequest) dispatch("REMOVE_REQUEST", true);
  } else {
    setAllyButton("default", "#profile_text5", kPendingColor, true);
  }

  if (!given.isFriend) {
    // Missing action points are not counted here: the button stays enabled and the press answers
    // with RAID_AP.
    const bool refused = lvlDiff > GAMERULES::RAID_DIFFERENCE_MAX || numRaids >= GAMERULES::RAID_MAX ||
                         theirs < GAMERULES::RAID_LVL_MIN || own < GAMERULES::RAID_LVL_MIN;
    if (isRevenge || !refused) {
      raid.enable();
    } else {
      raid.disable();
    }
  }
  ally.setVisible(true);
  // The mouse is on even for a refused raid, so that the press reaches raidUser and the event can
  // name the reason.
  raid.setMouseEnabled(true);
  child<WantedIcons>("wantedIcons").init(other->getWantedLevel(), false, difficulty);
}

// Ending an alliance and accepting a request ask first, and the box sends the event on yes.
// Sending or withdrawing a request goes out directly.
void UserScreen::updateFriend() {
  if (!loaded) return;
  // NOLINTBEGIN(bugprone-branch-clone): the first matching case wins, in the rules' order
  if (profile.isFriend) {
    updateType = "REMOVE_FRIEND";
    child<ConfirmBox>("confirmBox").init(updateType);
  } else if (profile.friendsMaxed || profile.playerFriendsMaxed) {
    updateType = "REMOVE_REQUEST";
    dispatch(updateType, true);
  } else if (profile.requestIncoming) {
    updateType = "ACCEPT_FRIEND";
    child<ConfirmBox>("confirmBox").init(updateType);
  } else if (profile.requestSent) {
    updateType = "REMOVE_REQUEST";
    dispatch(updateType, true);
  } else {
    updateType = "REQUEST_FRIEND";
    dispatch(updateType, true);
  }
  // NOLINTEND(bugprone-branch-clone)
}

// The first rule that matches names the event, so the order decides which reason is given. A
// revenge on a non-ally starts before levels, raid count and action points are looked at.
// Otherwise, with 20 points and a cost of 25, a raid that passes the other rules gives RAID_AP.
// The result is empty until init has set both players.
std::string_view UserScreen::raidEvent() const {
  if (!player || !user) return {};
  const double own = player->getLevel();
  const double theirs = user->getLevel();
  if (isRevenge && !profile.isFriend) return "RAID_START";
  if (profile.isFriend) return "RAID_FRIEND";
  if (own < GAMERULES::RAID_LVL_MIN) return "RAID_LVL_MIN_PLAYER";
  if (lvlDiff > GAMERULES::RAID_DIFFERENCE_MAX) return "RAID_LEVEL";
  if (numRaids >= GAMERULES::RAID_MAX) return "RAID_MAX";
  if (theirs < GAMERULES::RAID_LVL_MIN) return "RAID_LVL_MIN";
  if (player->ap < raidCost) return "RAID_AP";
  return "RAID_START";
}

void UserScreen::raidUser() {
  if (!loaded) return;
  const auto event = raidEvent();
  // Sent without bubbling, unlike the ally and empire events, so a listener has to sit on this
  // screen itself.
  if (!event.empty()) dispatch(event, false);
}

void UserScreen::viewEmpire() {
  if (!loaded || !(profile.isFriend || profile.isPublic) || !profile.hasTiles) return;
  dispatch("VIEW_EMPIRE", true);
}

}  // namespace rf
