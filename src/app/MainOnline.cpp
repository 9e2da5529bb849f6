/*
 * Builds the game server's requests from the current state, hands them to one queue and reacts
 * when they fail. Most requests go through build, which joins the fields of the kind from source()
 * with the caller's extras; the empire upload and the raid's end assemble theirs separately
 * because they need tiles or loot. The queue reports back through hooks with the kind that was in
 * flight. Failed empire and Facebook uploads leave a flag in the save store, which startPlay reads
 * to send them again.
 */
#include "app/MainOnline.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/services/Immersive.h"
#include "engine/time/Scheduler.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/RaidObject.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "screens/Battle/BattleScreen.h"

namespace rf {

namespace {

namespace okeys {
// Names of entries in the save store. Changing a string cuts the game off from what existing saves
// hold under the old one.
constexpr std::string_view ErrorEmpire = "error_empire";
constexpr std::string_view ErrorFb = "error_fb";
constexpr std::string_view IsUnlocked = "isUnlocked";
constexpr std::string_view FacebookID = "facebookID";
constexpr std::string_view FacebookName = "facebookName";
constexpr std::string_view TargetPlayer = "TARGET_PLAYER";
constexpr std::string_view DailyScoreDate = "dailyScoreDate";
constexpr std::string_view DailyScore = "dailyScore";
}  // namespace okeys

}  // namespace

// The hooks read the player and the penalty at the time of each call, so the queue may be made
// before a player exists; until then the GUID is an empty string. They capture this object, which
// owns the queue.
GameServerQueue& MainOnline::server() {
  if (!server_) {
    GameServerQueue::Hooks hooks;
    hooks.penaltyActive = [this] { return m_.penaltyActive; };
    hooks.playerGUID = [this] { return m_.player ? m_.player->playerGUID : std::string(); };
    hooks.reply = [this](const std::string& kind, const FormFields& reply) { SQLResponse(kind, reply); };
    hooks.failure = [this](const std::string& kind) { SQLFailure(kind); };
    // A restore that never goes out must not leave its loading screen up for good.
    hooks.dropped = [this](const std::string& kind) {
      if (kind == "FB_RESTORE") m_.board.hideLoadingScreen();
    };
    server_ = std::make_unique<GameServerQueue>(m_.services.http, m_.services.settings.serverUrl,
                                                m_.services.settings.passKey, std::move(hooks));
  }
  return *server_;
}

void MainOnline::sendSQL(RequestVars vars, const std::string& kind) { server().sendSQL(std::move(vars), kind); }

bool MainOnline::fullBackup() const { return m_.link.storeFacebook(); }

// Gathers what the field builders may need, whatever the kind. Player and settings are borrowed
// raw pointers, so a source is for immediate use and must not be kept.
RequestSource MainOnline::source() const {
  RequestSource s;
  s.player = m_.player.get();
  s.settings = m_.settings.get();
  s.lastSeconds = m_.save.get(keys::LastSeconds);
  s.tutorialCount = m_.save.get(keys::TutorialCount);
  s.purchased = m_.save.get(okeys::IsUnlocked).text() == keys::Ok;
  s.facebookID = m_.save.get(okeys::FacebookID);
  s.facebookName = m_.save.get(okeys::FacebookName);
  s.fullBackup = fullBackup();
  return s;
}

void MainOnline::build(const std::string& kind, const RequestVars& extra) {
  server().SQLType = kind;
  RequestVars vars = request::build(kind, source());
  // The extras go in after the fields of the kind, so the caller's values are set last.
  for (const auto& [name, value] : extra.fields()) vars.set(name, value);
  sendSQL(std::move(vars), kind);
}

void MainOnline::sendUpdateSQL() { build("UPDATE_USER"); }

void MainOnline::sendEmpireSQL() {
  // The city goes out only with social play switched on and a player present; otherwise not even
  // the current kind changes.
  if (!m_.settings || !m_.settings->social || !m_.player) return;
  const std::string kind = "UPDATE_EMPIRE";
  server().SQLType = kind;
  RequestSource s = source();
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) {
    // The open board's tiles come from memory, since the stored copy may lag behind what the
    // player just built. The other boards come from the save store. Boards count from 1.
    const Value& tiles = b == m_.boardID ? m_.boardTiles : m_.save.get(keys::boardTiles(b));
    for (auto& tile : request::tileRows(tiles)) s.tiles.push_back(std::move(tile));
  }
  sendSQL(request::build(kind, s), kind);
}

void MainOnline::sendCardsSQL() {
  if (!m_.settings || !m_.settings->social) return;
  build("UPDATE_CARDS");
}

void MainOnline::sendPrivacySQL(Event*) { build("PRIVACY"); }
void MainOnline::sendFacebookSQL() { build("FB_STATUS"); }
void MainOnline::sendFacebookRestoreSQL() { build("FB_RESTORE"); }

// Keeps the day's best score in the save store and sends a result only when it beats that best.
void MainOnline::storeResultMiningSQL(double score) {
  const double today = TimeManager::getTotalDays();
  const Value& date = m_.save.get(okeys::DailyScoreDate);
  // The first result of a new day resets the best to 0 before the comparison, even when highscores
  // are switched off.
  if (date.absent() || date.real() != today) {
    m_.save.set(okeys::DailyScoreDate, today);
    m_.save.set(okeys::DailyScore, 0.0);
  }
  // With a best of 120, another 120 sends nothing and 121 is stored and sent. A score of 0 on a
  // new day sends nothing either. Without highscores the best is not raised.
  if (!(score > m_.save.get(okeys::DailyScore).real()) || !m_.settings || !m_.settings->highscores) return;
  m_.save.set(okeys::DailyScore, score);
  RequestVars extra;
  extra.number("result", score);
  build("STORE_RESULT", extra);
}

void MainOnline::startRaidSQL() {
  RequestVars extra;
  extra.set("defenderID", targetPlayer ? targetPlayer->playerGUID : std::string());
  build("RAID_START", extra);
}

// Reports a raid's outcome. raidDefender is left set afterwards, so a later call can name the same
// player.
void MainOnline::endRaidSQL(const std::string& status) {
  const std::string kind = "RAID_END";
  server().SQLType = kind;
  request::RaidEnd end;
  end.status = status;
  if (raidDefender.empty()) {
    // After a restart the raid's defender comes from the save store, without the battle's loot.
    if (auto saved = m_.save.get(okeys::TargetPlayer).as<Player>()) raidDefender = saved->playerGUID;
    end.hasLoot = true;
  }
  // Gold and experience are read from the battle screen, so this has to run while that screen
  // still exists.
  if (const auto& screen = m_.battle.battleScreen) {
    end.hasLoot = true;
    end.gold = screen->reward.GOLD;
    end.xp = screen->reward.XP;
  }
  end.defenderID = raidDefender;
  // Only a revenge carries a raid ID, taken from the raid object in the save store.
  if (status == "REVENGE") {
    if (auto raid = m_.save.get(keys::RaidObject).as<RaidObject>()) end.raidID = static_cast<double>(raid->raidID);
  }
  sendSQL(request::raidEndFields(end), kind);
}

void MainOnline::loadAwards() { build("GET_AWARDS"); }
void MainOnline::loadHighscores() { build("GET_HIGHSCORES"); }

void MainOnline::loadSocial() {
  // The pending-raid check comes before the request is built, so the fields reflect whatever it
  // changes in the player or the save store.
  m_.save.checkRaidPending();
  m_.social.resetPaging();
  build("GET_SOCIAL");
}

void MainOnline::loadUser(const std::string& profileID) {
  m_.save.checkRaidPending();
  // Loading the same profile again keeps the picked row's name, avatar and raid object, so a retry
  // does not turn a revenge into an ordinary raid. A different profile starts with its GUID alone.
  if (targetUser.GUID != profileID) targetUser = {profileID, "", "", nullptr};
  RequestVars extra;
  extra.set("profileID", profileID);
  build("GET_USER", extra);
}

void MainOnline::searchProfiles(const std::string& text) {
  RequestVars extra;
  extra.set("searchString", text);
  // A new search starts at 0; searchMoreProfiles passes the end of the previous page as the next
  // start.
  extra.number("startIndex", 0);
  build("SEARCH_PROFILES", extra);
}

void MainOnline::searchMoreProfiles(const std::string& text, double endIndex) {
  RequestVars extra;
  extra.set("searchString", text);
  extra.number("startIndex", endIndex);
  build("SEARCH_MORE_PROFILES", extra);
}

void MainOnline::loadProfiles(double endIndex) {
  RequestVars extra;
  extra.number("startIndex", endIndex);
  build("GET_PROFILES", extra);
}

void MainOnline::loadFriends(double endIndexFriends) {
  RequestVars extra;
  // Friends page under a field name of their own, separate from the startIndex of the profile
  // lists.
  extra.number("startIndexFriends", endIndexFriends);
  build("GET_FRIENDS", extra);
}

// The caller picks the kind. An ally action needs a row in SQLFailure's table, or its failure
// passes without any reaction.
void MainOnline::updateUserRequests(const std::string& kind, const std::string& friendID) {
  RequestVars extra;
  extra.set("friendID", friendID);
  build(kind, extra);
}

void MainOnline::startPlay() {
  if (m_.save.get(okeys::ErrorFb).text() == keys::Yes) sendFacebookSQL();
  if (m_.save.get(okeys::ErrorEmpire).text() == keys::Yes) sendEmpireSQL();
  sendUpdateSQL();
  checkSocialEvents();
}

void MainOnline::checkSocialEvents(Event*) {
  if (m_.save.get(okeys::ErrorEmpire).text() == keys::Yes) sendEmpireSQL();
  // The poll depends on the social setting, but the timer and the daily quest check below run
  // regardless.
  if (m_.settings && m_.settings->social) build("GET_EVENTS");
  if (m_.partnerTimer) {
    // Reset before start begins a full new interval, so a poll made by hand also pushes back the
    // next timed one.
    m_.partnerTimer->reset();
    m_.partnerTimer->start();
  }
  m_.battle.checkDailyQuest();
}

void MainOnline::setFlag(std::string_view key, std::string_view value) {
  m_.save.set(key, std::string(value));
  // Written out at once so that the flag outlasts the game being closed before the next regular
  // save.
  m_.save.flush();
}

// What a failed request does, by the kind that was in flight.
void MainOnline::SQLFailure(const std::string& kind) {
  struct Reaction {
    std::string_view kind;
    void (*react)(MainOnline&);
  };
  // The entries capture nothing, which lets them be plain function pointers in a constant table;
  // they reach the object through the parameter. Kinds without a row, such as "GET_EVENTS" or
  // "UPDATE_CARDS", fail silently.
  static constexpr Reaction kReactions[] = {
      {"GET_SOCIAL", [](MainOnline& o) { o.m_.social.errorLoading(); }},
      {"GET_PROFILES", [](MainOnline& o) { o.m_.social.errorLoading(); }},
      {"GET_FRIENDS", [](MainOnline& o) { o.m_.social.errorLoading(); }},
      {"SEARCH_PROFILES", [](MainOnline& o) { o.m_.social.errorLoading(); }},
      {"SEARCH_MORE_PROFILES", [](MainOnline& o) { o.m_.social.errorLoading(); }},
      {"GET_USER", [](MainOnline& o) { o.m_.user.errorLoading(); }},
      {"GET_HIGHSCORES", [](MainOnline& o) { o.m_.highscores.errorLoading(); }},
      // A failed ally action offers the retry, which loads the profile again.
      {"REQUEST_FRIEND", [](MainOnline& o) { o.m_.user.errorLoading(); }},
      {"ACCEPT_FRIEND", [](MainOnline& o) { o.m_.user.errorLoading(); }},
      {"REMOVE_FRIEND", [](MainOnline& o) { o.m_.user.errorLoading(); }},
      {"REMOVE_REQUEST", [](MainOnline& o) { o.m_.user.errorLoading(); }},
      {"RAID_START",
       [](MainOnline& o) {
         o.m_.board.hideLoadingScreen();
         o.m_.popups.showFeedbackDialog("#problem", "#error_raid");
       }},
      {"RAID_END",
       [](MainOnline& o) {
         if (Scheduler* s = Scheduler::current()) {
           // Dropping a waiting retry first leaves at most one pending, however many failures come
           // in. The new one calls the battle's raidEnd after 20 s; without a current scheduler
           // there is no retry.
           s->killDelayedCallsTo(&o, "raidEnd");
           s->delayedCall(kRaidEndRetryS, &o, "raidEnd", [&o] { o.m_.battle.raidEnd(); });
         }
       }},
      {"FB_STATUS", [](MainOnline& o) { o.setFlag(okeys::ErrorFb, keys::Yes); }},
      {"FB_RESTORE",
       [](MainOnline& o) {
         o.m_.board.hideLoadingScreen();
         o.m_.popups.showFeedbackDialog("#problem", "#error_restore");
       }},
      {"UPDATE_EMPIRE", [](MainOnline& o) { o.setFlag(okeys::ErrorEmpire, keys::Yes); }},
  };
  for (const Reaction& r : kReactions) {
    if (r.kind == kind) r.react(*this);
  }
}

// Does nothing when the platform offers no immersive service or reports it as unsupported.
void MainOnline::checkImmersive() {
  if (m_.services.immersive && m_.services.immersive->supported()) m_.services.immersive->enter();
}

// These four hand the call on unchanged to the share that does the work, so callers that know the
// online share need not know the others.
void MainOnline::checkAp(Event& event) { m_.points.checkAp(&event); }
void MainOnline::showUserEmpire(Event* event) { m_.user.showUserEmpire(event); }
void MainOnline::hideFacebook() { m_.link.hideFacebook(); }
void MainOnline::showSocial(Event* event) { m_.social.showSocial(event); }

}  // namespace rf
