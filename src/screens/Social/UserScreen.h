#pragma once
// Another player's profile: name, avatar, wanted level with the raid bonus, the empire's gold,
// mining level and trophies when the empire may be seen, the ally button whose meaning follows
// the alliance, the raid button with its cost, and the button to that player's empire. It shows
// a loading state until the profile arrives and again after each ally action.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Value.h"
#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class RaidObject;
class PickedRow;

// The yes/no box of the ally actions: yes sends its request kind (bubbling).
class ConfirmBox : public MovieClip {
 public:
  ConfirmBox();
  void init(std::string_view kind);
  std::string updateType;
};

class UserBtn : public MovieClip {
 public:
  UserBtn();
};

class UserScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "UserScreen";
  static constexpr std::uint32_t kAllyColor = 0xCBA33B;
  static constexpr std::uint32_t kPendingColor = 0x1E1C1C;
  static constexpr std::uint32_t kLimitColor = 0xD07272;
  static constexpr double kRaidStep = 10;

  struct Profile {
    bool isPublic = false, isFriend = false, requestSent = false, requestIncoming = false, highscores = false;
    bool friendsMaxed = false, playerFriendsMaxed = false, hasTiles = false, hasInvasionTile = false;
    std::uint32_t numRaids = 0;
  };

  UserScreen();

  void reset();
  void disableButtons();
  void initProfile(const PickedRow& row);
  void errorLoading();
  void init(Player& player, const std::shared_ptr<Player>& other, const Profile& profile);
  // The event the raid button sends now, by the raid rules.
  std::string_view raidEvent() const;

  Player* player = nullptr;
  std::shared_ptr<Player> user;
  std::string userName;
  Profile profile;
  std::uint32_t numRaids = 0;
  std::uint32_t raidCost = 25;
  double lvlDiff = 1;
  std::uint32_t difficulty = 0;
  bool isRevenge = false;
  std::shared_ptr<RaidObject> raidObject;
  std::string updateType;
  bool updateUsers = false;
  bool loaded = false;

 private:
  void setAllyButton(std::string_view frame, std::string_view key, std::uint32_t color, bool touch);
  void updateFriend();
  void raidUser();
  void viewEmpire();
};

}  // namespace rf
