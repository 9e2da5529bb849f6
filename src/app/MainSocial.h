#pragma once
// The social controller's screens on the document class: the social screen with its four pages,
// paging and search, picking a player in any list (the own row opens the own profile), and
// filling the pages from the list replies.
#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/FormEncoding.h"
#include "core/Lifetime.h"
#include "screens/Social/UserList.h"

namespace rf {

class Main;
class SocialScreen;
class RaidObject;
class FriendObject;
class UserItemAlly;
class Tile;

class MainSocial : public Lifetime {
 public:
  explicit MainSocial(Main& main) : m_(main) {}

  void showSocial(Event* event = nullptr);
  void socialReady();
  void hideSocial(Event* event = nullptr);
  void refreshSocial();
  void retrySocial(Event* event = nullptr);
  void checkLoadMore(Event* event = nullptr);
  void initLoadUser(Event* event);
  void showHelpWeeklyRaids(Event* event = nullptr);
  bool isAlly(const std::string& guid) const;
  bool isAllyAvailable() const;
  void checkAllies() const {}

  // The ally chooser of the tile panel: the player's allies to station on the panel's tile.
  void showAllies(Event* event = nullptr);
  // One row for each ally, those not stationed first; the argument (the ally on the tile) changes nothing.
  std::vector<std::shared_ptr<UserItemAlly>> getFriendItems(const std::string& currentID = "-1") const;
  // A pick in the chooser: the tile's own ally again withdraws it, another takes its place, and an
  // ally stationed elsewhere moves here.
  void stationAlly(const std::shared_ptr<FriendObject>& ally);

  bool isOpen() const;
  // The open screen's paging starts again.
  void resetPaging();
  // The list replies' rows, while the screen is open.
  void fillSocial(const FormFields& reply);
  void fillPage(const std::string& kind, const FormFields& reply);
  void errorLoading();

  std::shared_ptr<SocialScreen> socialScreen;

 private:
  UserList::Rows profileRows(const FormFields& reply, std::string_view publicPrefix);
  UserList::Rows allyRows(const FormFields& reply, std::string_view xpPrefix, std::string_view goldPrefix);
  // Frees the tile an ally stands on (this board's view or another board's stored map).
  void unstation(FriendObject& ally);

  Main& m_;
};

}  // namespace rf
