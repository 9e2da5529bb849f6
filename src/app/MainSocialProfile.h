#pragma once
// The own profile on the document class: opening it (with the trophies asked anew), the name and
// avatar chosen in it, saved at once and told to the game server when it closes, and its help.
#include <memory>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Profile;

class MainSocialProfile : public Lifetime {
 public:
  static constexpr std::uint32_t kTutorialTaskName = 8;

  explicit MainSocialProfile(Main& main) : m_(main) {}

  void showProfile(Event* event = nullptr);
  void profileReady();
  void updateProfile();
  void nameSaved(Event* event = nullptr);
  void nameInvalid(Event* event = nullptr);
  void updateName(Event* event = nullptr);
  void updateAvatar(Event* event = nullptr);
  void saveProfile();
  void showHelpTrophies(Event* event = nullptr);
  void showHelpAvatars(Event* event = nullptr);
  void showHelpRaids(Event* event = nullptr);
  void hideProfile(Event* event = nullptr);
  bool isOpen() const;

  std::shared_ptr<Profile> profileScreen;
  bool profileChanged = false;

 private:
  Main& m_;
};

}  // namespace rf
