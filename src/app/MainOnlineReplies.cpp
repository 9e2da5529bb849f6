// The reader of the game server's replies: the operator's message and the update notice that
// any reply may carry, then the replies to the player's own requests.
#include <algorithm>

#include "app/Main.h"
#include "core/Log.h"
#include "app/MainOnline.h"
#include "app/online/OtherPlayers.h"
#include "app/online/ReplyFields.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "model/Player.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "ui/lang/LangTool.h"
#include "ui/MenuItems/Menu.h"
#include "model/rules/GAMERULES.h"
#include "ui/popups/MessageBox.h"

namespace rf {

namespace {

constexpr std::string_view kUpdateVersion = "UPDATE_VERSION";
// The message's id completes the save key: id "42" is remembered under "message_42".
constexpr std::string_view kMessagePrefix = "message_";
constexpr std::uint32_t kNoticeOptional = 1;
constexpr std::uint32_t kNoticeImportant = 2;
// This is also the upper bound given when the notice type is read, so a new, higher type has to
// raise it there too.
constexpr std::uint32_t kNoticeTestChannel = 3;
// A world rank or a restore's XP beyond this is not a number the server sends.
constexpr std::uint32_t kMaxReplyNumber = 1'000'000'000;

}  // namespace

// The reply's own TYPE field wins over the kind passed in, which serves only when that field is
// missing. The message and the notice are handled before the type is looked at, so they work with
// any reply. A type that no test names does nothing further.
void MainOnline::SQLResponse(const std::string& kind, const FormFields& reply) {
  showServerMessage(reply);
  showUpdateNotice(reply);
  const std::string type = reply::text(reply, "TYPE").value_or(kind);
  applyOwnReply(type, reply);
  if (type == "GET_EVENTS" || type == "GET_SOCIAL") applySocialPoll(reply, type == "GET_EVENTS");
  if (type == "GET_USER") applyOtherPlayer(reply);
  // A refresh fetches the viewed player again, and needs one to have been picked.
  if (type == "REFRESH_USER" && !targetUser.GUID.empty()) loadUser(targetUser.GUID);
  // This comes after applySocialPoll has merged the same reply, so the screen is filled once the
  // raid and ally lists are up to date.
  if (type == "GET_SOCIAL") m_.social.fillSocial(reply);
  if (type == "GET_PROFILES" || type == "SEARCH_PROFILES" || type == "SEARCH_MORE_PROFILES" || type == "GET_FRIENDS") {
    m_.social.fillPage(type, reply);
  }
  if (type == "GET_HIGHSCORES") m_.highscores.readHighscores(reply);
  if (type == "GET_AWARDS") m_.highscores.readAwards(reply);
}

// Merges the raids and allies of a reply into the stored lists and saves them. With poll set the
// reply is a GET_EVENTS, which may also carry rewards and raid counts; otherwise it is a
// GET_SOCIAL, which carries the number of friends instead.
void MainOnline::applySocialPoll(const FormFields& reply, bool poll) {
  const auto raids = social::raidRows(reply, m_.raidObjects);
  // This runs while m_.raidObjects still holds the previous list; the merged list replaces it on
  // the next line.
  m_.raids.parseRaids(raids);
  m_.raidObjects = social::compareRaids(m_.raidObjects, raids);
  ValueList savedRaids;
  for (const auto& r : m_.raidObjects) savedRaids.emplace_back(r);
  m_.save.set(keys::RaidObjects, savedRaids);

  if (poll) parseSocialEvent(social::requestIds(reply), "REQUESTS");
  // A reply without the field sets the number to 0 rather than keeping the old one.
  if (!poll) numFriends = reply::whole(reply, "nRF", social::kMaxRows).value_or(0);

  auto allies = social::allyRows(reply);
  m_.friendObjects = social::compareFriends(m_.friendObjects, allies.allies);
  m_.friendIDs = allies.ids;
  ValueList savedAllies;
  for (const auto& f : m_.friendObjects) savedAllies.emplace_back(f);
  m_.save.set(keys::FriendObjects, savedAllies);
  m_.save.flush();
  // The merged ally list is stored before this check runs.
  m_.save.checkFriendObjects();
  parseSocialEvent(m_.friendIDs, "FRIENDS");
  if (!poll) {
    parseSocialEvent(social::requestIds(reply), "REQUESTS");
    return;
  }
  if (reply::text(reply, "rID")) m_.raids.checkRewards(reply);
  // The server's totals replace the local ones, including a loss that applyOwnReply added by
  // itself when a raid was quit. Without the counts or a player nothing changes.
  if (const auto counts = social::raidCounts(reply); counts && m_.player) {
    m_.player->raidsWon = counts->first;
    m_.player->raidsLost = counts->second;
  }
}

void MainOnline::applyOtherPlayer(const FormFields& reply) {
  // A late reply for a player picked before must not fill the profile of the one picked now.
  if (server().sqlVariables().get("profileID") != targetUser.GUID) return;
  auto other = social::otherPlayer(reply, targetUser.GUID, targetUser.playerName, targetUser.avatarID);
  targetPlayer = other.player;
  targetPlayerTiles = other.tiles;
  m_.user.fill(other);
}

// Finds ids not met before on a social page and records one event for each. The ids met so far are
// saved per page, for example under "FRIENDS_users", and are not removed here, so an ally who
// leaves and returns raises no second event.
void MainOnline::parseSocialEvent(const std::vector<std::string>& ids, std::string_view page) {
  const std::string key = std::string(page) + "_users";
  ValueList seen = m_.save.get(key).list();
  bool added = false;
  for (const std::string& id : ids) {
    const bool known = std::any_of(seen.begin(), seen.end(), [&](const Value& v) { return v.text() == id; });
    if (known) continue;
    newSocialEvents.emplace_back(page);
    // The id joins the list within the loop, so one that occurs twice in the same reply counts
    // once.
    seen.emplace_back(id);
    added = true;
    // The menu button is lit only while the social screen is closed, since an open screen needs no
    // pointer to it.
    if (!m_.isShown("socialScreen") && m_.menu) m_.menu->activateButton("social");
  }
  if (added) m_.save.set(key, seen);
}

void MainOnline::showServerMessage(const FormFields& reply) {
  const auto message = reply::text(reply, "user_msg");
  const auto id = reply::text(reply, "user_msg_ID");
  // Without an identity a message could not be shown only once.
  if (!message || !id || id->empty() || !m_.player) return;
  const std::string key = std::string(kMessagePrefix) + *id;
  // At level 1 the message is skipped without being marked as seen, so it can still appear when a
  // later reply carries it and the player has advanced.
  if (m_.save.has(key) || m_.player->getLevel() <= 1) return;
  auto box = m_.popups.getMessageBox();
  box->initMessage(*message);
  m_.stack.open(box, "messageBox");
  m_.save.set(key, std::string(keys::Ok));
  m_.save.flush();
  // A splash that is still up is added again after the box, so that it stays in front.
  if (auto splash = m_.childPtrByName("splash")) m_.addChild(splash);
}

void MainOnline::showUpdateNotice(const FormFields& reply) {
  const auto version = reply::number(reply, "ver_num");
  // Only a version above the running one is announced; an equal, lower or missing number ends
  // here.
  if (!version || *version <= GAMERULES::VERSION) return;
  const auto typeText = reply::text(reply, "ver_type").value_or("");
  std::uint32_t type = reply::whole(reply, "ver_type", kNoticeTestChannel).value_or(kNoticeOptional);
  if (type == 0) type = kNoticeOptional;
  const bool changed = m_.save.get(kUpdateVersion).text() != reply::text(reply, "ver_num").value_or("");
  if (!changed && type != kNoticeImportant) return;
  // Below version 1 the server's type is overridden. Both values chosen here pass the next test,
  // so the box opens even if one was already shown in this run.
  if (GAMERULES::VERSION < 1) type = m_.isAndroid ? kNoticeImportant : kNoticeTestChannel;
  // An optional notice opens only while versionBoxViewed is unset; the other two types open
  // regardless.
  if (type == kNoticeImportant || type == kNoticeTestChannel || !versionBoxViewed) {
    auto box = m_.popups.getMessageBox();
    box->initVersion(static_cast<int>(type));
    m_.stack.open(box, "messageBox");
    versionBoxViewed = true;
  }
  // The notice's type is remembered, not the version: an optional notice thus shows again in
  // every run, once.
  m_.save.set(kUpdateVersion, typeText);
  m_.save.flush();
}

// The rank is shown only if the mining game is still open and its result was a new high; a reply
// that arrives after the player has left is dropped.
void MainOnline::showWorldRank(const FormFields& reply) {
  auto& game = m_.mining.miningGame;
  if (!game || !m_.isShown("miningGame") || !game->newHigh) return;
  const auto rank = reply::whole(reply, "rPos", kMaxReplyNumber);
  if (!rank) return;
  resultPosition = *rank;
  game->rankText.setText(LangTool::translateQuick("#world_rank") + ": " + std::to_string(resultPosition));
}

// Handles the replies to the player's own requests. The branches exclude each other, and a type
// not listed here is left to the other handlers in SQLResponse.
void MainOnline::applyOwnReply(const std::string& type, const FormFields& reply) {
  if (type == "UPDATE_EMPIRE") {
    setFlag("error_empire", keys::No);
  } else if (type == "STORE_RESULT") {
    showWorldRank(reply);
  } else if (type == "RAID_START") {
    m_.board.hideLoadingScreen();
    // The points are taken once the server has accepted the raid, not when it is requested.
    // m_.currentPrice must therefore still hold the raid's cost when this reply arrives.
    m_.points.decreaseAp(m_.currentPrice);
    // The raid's end names this player, whoever is viewed meanwhile, also after a restart.
    raidDefender = targetPlayer ? targetPlayer->playerGUID : std::string();
    if (targetPlayer) m_.save.set("TARGET_PLAYER", targetPlayer);
    m_.raids.raid_start();
  } else if (type == "RAID_END") {
    // The reply has arrived, so delayed raidEnd calls still waiting are dropped; otherwise they
    // would run after the raid is already settled.
    if (Scheduler* s = Scheduler::current()) s->killDelayedCallsTo(this, "raidEnd");
    if (m_.raidStatus == "VICTORY" || m_.raidStatus == "REVENGE") {
      m_.save.set(keys::RaidPending, std::string(keys::No));
    } else if (m_.save.get(keys::RaidQuit).text() == keys::Yes) {
      // A quit raid counts as one loss. Resetting the flag right after keeps a second RAID_END
      // from counting it again.
      if (m_.player) m_.player->raidsLost += 1;
      m_.save.set(keys::RaidQuit, std::string(keys::No));
    }
    m_.save.flush();
  } else if (type == "FB_STATUS") {
    setFlag("error_fb", keys::No);
    const std::string status = reply::text(reply, "fbStatus").value_or("");
    if (status == "ERROR") {
      setFlag("error_fb", keys::Yes);
    } else if (status == "EXISTING" && m_.save.get(keys::Restored).text() != keys::Ok) {
      if (const auto xp = reply::whole(reply, "xp", kMaxReplyNumber)) {
        m_.currentItem = "FB_RESTORE";
        // For this item the price field carries the XP of the stored game, not a cost. The item
        // and the price must be set before the confirmation opens.
        m_.currentPrice = *xp;
        m_.popups.showBuyConfirm();
      }
    }
  } else if (type == "FB_RESTORE") {
    if (reply::text(reply, "fbStatus").value_or("") == "ERROR") {
      m_.popups.showFeedbackDialog("#problem", "#restore_error");
    } else {
      m_.restore.restoreEmpire(reply);
    }
    // The loading screen goes away after a failed restore as well as after a good one.
    m_.board.hideLoadingScreen();
  }
}

}  // namespace rf
