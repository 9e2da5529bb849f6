#pragma once
// The rows of the player lists. UserItem is a row of the social screen's pages (an empire, an
// ally, a request, a raid suffered); UserItemHighscores and UserItemWanted are the highscores
// screen's; UserItemAlly is a row of the ally chooser. A tap that is not a scroll sends the
// bubbling "PROFILE_SELECTED" (the ally row "ALLY_SELECTED") with the row as its target.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "screens/Cards/CardTapRule.h"
#include "screens/Cards/StripItem.h"

namespace rf {

class Player;
class RaidObject;
class FriendObject;
class IOSScrollArea;

inline constexpr std::string_view kProfileSelected = "PROFILE_SELECTED";
inline constexpr std::string_view kAllySelected = "ALLY_SELECTED";
inline constexpr std::uint32_t kOwnRowColor = 0xF4C32E;

// What any picked row tells about its player.
class PickedRow : public MovieClip {
 public:
  double ID = 0;
  std::string GUID;
  std::string playerName;
  std::string avatarID;
  std::shared_ptr<RaidObject> raidObject;

 protected:
  void showName(std::string_view name, bool own);
};

class UserItem : public PickedRow {
 public:
  UserItem();

  void init(double id, const std::string& guid, const std::string& name, const std::string& avatar, bool own,
            IOSScrollArea* scrollArea);
  void setProfile(const Player& player, double xp, bool ally, bool isPublic);
  void setFriend(double xp, double gold);
  void setRequest();
  void setRaid(const std::shared_ptr<RaidObject>& raid);

  std::uint32_t difficulty = 0;

 private:
  CardTapRule tap_;
};

class UserItemHighscores : public PickedRow {
 public:
  static constexpr double kTolerance = 10;

  UserItemHighscores();
  void init(double id, const std::string& guid, const std::string& name, const std::string& avatar, double result,
            std::uint32_t position, bool own, IOSScrollArea* scrollArea);
  // The award frame for a position: 1 for the first, 2 for the next two, 3 to the tenth, 4 below.
  static int awardFrame(std::uint32_t position);

 private:
  IOSScrollArea* area_ = nullptr;
  std::weak_ptr<const void> areaLife_;
  double pressY_ = 0;
  bool pressed_ = false;
  double contentY() const;
};

class UserItemWanted : public PickedRow {
 public:
  UserItemWanted();
  void init(double id, std::uint32_t position, Player& record, bool own);
};

class UserItemAlly : public MovieClip, public StripItem {
 public:
  UserItemAlly();
  void init(const std::shared_ptr<FriendObject>& ally);
  void initListItem(IOSScrollArea* scrollArea) override;
  void initMouse() { tap_.listen(); }
  // A name longer than 11 characters shows its first 8 and "..".
  static std::string shortName(const std::string& name);

  std::shared_ptr<FriendObject> friendObject;
  std::string name;

 private:
  CardTapRule tap_;
};

}  // namespace rf
