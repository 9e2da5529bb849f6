#pragma once
// Another player's profile on the document class: opening and closing the user screen, filling
// it from that player's profile, the ally actions it asks for, and the way to that player's
// empire and back.
#include <memory>

#include "core/Events.h"
#include "core/FormEncoding.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class UserScreen;
class PickedRow;
namespace social {
struct OtherPlayer;
}

class MainSocialUser : public Lifetime {
 public:
  explicit MainSocialUser(Main& main) : m_(main) {}

  void showUser();
  void initProfile(const PickedRow& row);
  void resetUserScreen();
  void hideUser(Event* event = nullptr);
  void showHelpUser(Event* event = nullptr);
  void updateUserRequests(const std::string& kind);
  void sendFriendRequest(Event* event = nullptr);
  void viewUserEmpire(Event* event = nullptr);
  void showUserEmpire(Event* event = nullptr);
  // The social and user screens step aside while a board of the other player's empire shows.
  void showOnlineScreens(bool visible);

  bool isOpen() const;
  // The profile reply, while the screen is open.
  void fill(const social::OtherPlayer& other);
  void errorLoading();

  std::shared_ptr<UserScreen> userScreen;

 private:
  Main& m_;
};

}  // namespace rf
