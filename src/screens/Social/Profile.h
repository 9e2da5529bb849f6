#pragma once
// The player's own profile: the name (edited in place, checked against the offensive words and
// stored cut to a whole character), the avatar picked among the unlocked ones, the raid standing
// and the trophies. Saving sends "NAME_SAVED" then the bubbling "UPDATE_NAME", or
// "NAME_INVALID"; a picked avatar sends the bubbling "UPDATE" from the picker.
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class TextField;

class AvatarSelection : public MovieClip {
 public:
  static constexpr std::size_t kIcons = 15;
  AvatarSelection();
  void init(const std::vector<std::string>& unlocked);
  std::string selectedIcon;
};

class RaidItems : public MovieClip {
 public:
  void init(Player& player);
};

class Profile : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "Profile";
  static constexpr std::size_t kNameMax = 14;   // in 16-bit units, kept whole
  static constexpr std::size_t kNameCut = 13;   // a longer name keeps this many

  Profile();

  void init(Player& player);
  void initAwards(const std::vector<double>& counts, bool isPublic);
  // The name as stored: a name longer than 14 units keeps its first 13, never half a character.
  static std::string cutName(const std::string& name);
  std::string nameText() const;

  std::string playerName;
  std::string playerAvatar;
  Player* player = nullptr;
  bool editMode = false;

 private:
  void toggleEdit();
  void save();
  void setSaveShown(bool shown);
  TextField& nameInput_;
};

}  // namespace rf
