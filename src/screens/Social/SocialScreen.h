#pragma once
// The social screen: four pages of player rows (empires, allies, ally requests and the raids
// suffered this week), a search of empires, paging by scrolling to the end of a list, a loading
// and error box, and the social network button with its first-time hint. The social controller
// creates it, hears its named events (all bubbling: "REFRESH", "SEARCH", "MORE_PROFILES",
// "MORE_FRIENDS", "SOUND_TAP", and its children's "CLOSE_WINDOW", "RETRY" and
// "PROFILE_SELECTED") and fills it from the replies.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "screens/Social/UserList.h"

namespace rf {

class Player;
class LoadingBoxSmall;
class TextField;

// One tab of the page bar: the icon of its page, a new mark, and the selected-tab marker.
class RButton : public MovieClip {
 public:
  void setPage(std::string_view page);
  void setActive();
  void setInactive();
  void enable();
  void disable();
  void setNew();
  bool isNew() const;

  double ID = 0;

 private:
  MovieClip& pageIcon();
  std::string page_;
};

class PageButtonsSocial : public MovieClip {
 public:
  static constexpr std::string_view kUpdatePage = "UPDATE_PAGE";
  static constexpr std::array<std::string_view, 4> kPages = {"PROFILES", "FRIENDS", "REQUESTS", "RAIDS"};

  PageButtonsSocial();
  void init();
  void setDefault();
  void setNewPage(std::string_view page);
  RButton& button(std::size_t index);
  void select(std::size_t index);

  std::string selectedPage = "PROFILES";
};

// The hint beside the social network button: a press fades it away.
class FBHint : public MovieClip {
 public:
  static constexpr double kFadeS = 0.3;
  FBHint();
  void init() {}
  void hide();
};

class SocialScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "SocialScreen";
  static constexpr std::size_t kRowsPerScreen = 8;
  static constexpr double kListHeight = 557;

  SocialScreen();

  void init(Player& player);
  void refreshItems();
  void errorLoading();
  void refreshStart();
  void refreshEnd();
  void addProfiles(const UserList::Rows& rows);
  void addFriends(const UserList::Rows& rows);
  void initItems(const UserList::Rows& rows, std::string_view page);
  void updatePage();

  UserList& list(std::string_view page);
  UserList::Rows& rows(std::string_view page);
  bool& loaded(std::string_view page);
  std::string searchText() const;

  std::string currentPage = "PROFILES";
  bool isRefreshing = false;
  bool moreRows = false;
  bool moreRowsFriends = false;
  double startIndex = 0, endIndex = 0;
  double startIndexFriends = 0, endIndexFriends = 0;
  bool hasSearched = false;
  Player* player = nullptr;
  PageButtonsSocial& pageGroup;

 private:
  struct Page {
    UserList::Rows rows;
    bool loaded = false;
  };
  std::size_t indexOf(std::string_view page) const;
  void onBottom(std::string_view page);
  void updateSearchButton();
  void onTextChanged();
  void search();
  void setSearchEnabled(bool on);
  void writeTitle();
  void writeEmptyMessage();
  void setInputs(bool on);

  std::array<Page, 4> pages_;
  LoadingBoxSmall& loadingBox_;
  TextField& field_;
};

}  // namespace rf
