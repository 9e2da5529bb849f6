#pragma once
// Online play's share of the document class: the game server's requests built from the game's
// state and sent through the one queue, what a failed request does by its kind, the reader of
// the replies to the player's own requests, and the social poll. The other players' data and
// the online screens come with their own shares.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/online/GameServerQueue.h"
#include "app/online/RequestFields.h"
#include "core/Events.h"
#include "core/FormEncoding.h"
#include "core/Lifetime.h"
#include "core/Value.h"

namespace rf {

class Main;
class Player;
class RaidObject;

class MainOnline : public Lifetime {
 public:
  static constexpr double kRaidEndRetryS = 20;

  explicit MainOnline(Main& main) : m_(main) {}

  // The transport, made on first use with the build's server address and pass key.
  GameServerQueue& server();
  void sendSQL(RequestVars vars, const std::string& kind);

  // The request builders. Each writes its kind as the current one, then sends or queues it.
  void sendUpdateSQL();
  void sendEmpireSQL();
  void sendCardsSQL();
  void sendPrivacySQL(Event* event = nullptr);
  void sendFacebookSQL();
  void sendFacebookRestoreSQL();
  void storeResultMiningSQL(double score);
  void startRaidSQL();
  void endRaidSQL(const std::string& status);
  void loadAwards();
  void loadHighscores();
  void loadSocial();
  void loadUser(const std::string& profileID);
  void searchProfiles(const std::string& text);
  void searchMoreProfiles(const std::string& text, double endIndex);
  void loadProfiles(double endIndex);
  void loadFriends(double endIndexFriends);
  void updateUserRequests(const std::string& kind, const std::string& friendID);

  // The start of play: failed uploads again, the user fields and the first social poll.
  void startPlay();
  void checkSocialEvents(Event* event = nullptr);

  // The two ends of a request, each with the kind that was in flight.
  void SQLResponse(const std::string& kind, const FormFields& reply);
  void SQLFailure(const std::string& kind);

  void checkImmersive();
  void checkAp(Event& event);
  void hideFacebook();
  void showSocial(Event* event = nullptr);
  void showUserEmpire(Event* event = nullptr);

  // The other player last loaded, and the one whose raid is running: a raid's end names the
  // player it started on, whoever was viewed since.
  std::shared_ptr<Player> targetPlayer;
  Value targetPlayerTiles{ValueMap{}};
  std::string raidDefender;
  // The player row picked last, whose profile "GET_USER" loads.
  struct PickedRow {
    std::string GUID;
    std::string playerName;
    std::string avatarID;
    std::shared_ptr<RaidObject> raidObject;  // a row of the raids page: a raid now is a revenge
  };
  PickedRow targetUser;
  // Pages to mark as new when the social screen next opens.
  std::vector<std::string> newSocialEvents;
  std::uint32_t numFriends = 0;  // allies in the last full social load
  bool versionBoxViewed = false;
  std::uint32_t resultPosition = 0;

 private:
  RequestSource source() const;
  bool fullBackup() const;
  void build(const std::string& kind, const RequestVars& extra = {});
  void showServerMessage(const FormFields& reply);
  void showUpdateNotice(const FormFields& reply);
  void applyOwnReply(const std::string& kind, const FormFields& reply);
  // The world rank of a new best, on the open mining game's retry screen.
  void showWorldRank(const FormFields& reply);
  // The merges of the full social load and of the poll; only the poll reads rewards and counts.
  void applySocialPoll(const FormFields& reply, bool poll);
  void applyOtherPlayer(const FormFields& reply);
  void parseSocialEvent(const std::vector<std::string>& ids, std::string_view page);
  void setFlag(std::string_view key, std::string_view value);

  Main& m_;
  std::unique_ptr<GameServerQueue> server_;
};

}  // namespace rf
