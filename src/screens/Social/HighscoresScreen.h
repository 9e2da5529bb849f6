#pragma once
// The highscores screen: on its mining tab four top lists of mining scores (all time, this
// month, this week, today) with the player's own rank, on its raiding tab the wanted list.
// Its lists dim while a load runs; a failed load shows the error box with its retry.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "screens/Social/UserList.h"

namespace rf {

class Tabs;

class RankItem : public MovieClip {
 public:
  static constexpr double kSlideS = 0.5;
  RankItem();
  void animate();
};

// Thirty wanted rows in five columns of six.
class WantedList : public MovieClip {
 public:
  static constexpr std::size_t kLines = 6;
  static constexpr double kOverlapX = 80;
  static constexpr double kOverlapY = 30;
  void init(const UserList::Rows& rows);
};

class HighscoresScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "HighscoresScreen";
  static constexpr std::array<std::string_view, 4> kFrames = {"all", "month", "week", "day"};
  static constexpr std::array<std::string_view, 4> kLists = {"listALL", "listMONTH", "listWEEK", "listDAY"};
  static constexpr std::array<std::string_view, 4> kEmptyNotes = {"emptyALL", "emptyMONTH", "emptyWEEK", "emptyDAY"};
  // A faded podium over the note of an empty column.
  static constexpr std::array<std::string_view, 4> kEmptyIcons = {"iconALL", "iconMONTH", "iconWEEK", "iconDAY"};
  static constexpr std::size_t kRowsPerScreen = 6;
  static constexpr double kListHeight = 597;

  HighscoresScreen();

  void setRank(std::uint32_t rank);
  void errorLoading();
  void refreshStart();
  void refreshEnd();
  void initItems(const std::array<UserList::Rows, 4>& lists, const UserList::Rows& wanted);
  UserList& list(std::size_t i);
  bool miningShown() const;

  std::array<UserList::Rows, 4> rows;
  bool isRefreshing = false;
  Tabs& tabs;

 private:
  void showMining(bool mining);
};

}  // namespace rf
