#pragma once
// The document class's save store: which store is opened, loading or creating the game, the one
// routine that writes the whole saved state (saveGame), storing the game clock (saveDate), a raid
// left open, the end of an empire restore, and the ally list kept in step with the tiles.
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

namespace rf {

class Main;

// Save-store keys the shell reads and writes. Their texts never change.
namespace keys {
inline constexpr std::string_view Player = "player";
inline constexpr std::string_view Settings = "settings";
inline constexpr std::string_view BoardID = "boardID";
inline constexpr std::string_view Version = "VERSION";
inline constexpr std::string_view FriendObjects = "friendObjects";
inline constexpr std::string_view RaidObjects = "raidObjects";
inline constexpr std::string_view Restored = "restored";
inline constexpr std::string_view LastSeconds = "lastSeconds";
inline constexpr std::string_view ExtraSeconds = "extraSeconds";
inline constexpr std::string_view PenaltyActivated = "PENALTY_ACTIVATED";
inline constexpr std::string_view NumEvents = "numEvents";
inline constexpr std::string_view TrainingTimeLeft = "trainingTimeLeft";  // + kind
inline constexpr std::string_view TrainingID = "trainingID";
inline constexpr std::string_view TrainingActive = "trainingActive";
inline constexpr std::string_view FriendsUsers = "FRIENDS_users";
inline constexpr std::string_view RequestsUsers = "REQUESTS_users";
inline constexpr std::string_view ParsedRaids = "parsedRaids";
inline constexpr std::string_view TutorialsCompleted = "tutorialsCompleted";
inline constexpr std::string_view PendingTutorials = "pendingTutorials";
inline constexpr std::string_view TutorialsDone = "tutorialsDone";
inline constexpr std::string_view RaidsMonth = "RAIDS_MONTH";
inline constexpr std::string_view CardSort = "CARD_SORT";
inline constexpr std::string_view AdsShown = "adsShown";
inline constexpr std::string_view TutorialCount = "tutorialCount";
inline constexpr std::string_view RaidQuit = "raid_quit";
inline constexpr std::string_view RaidPending = "raid_pending";
inline constexpr std::string_view RaidObject = "RAID_OBJECT";
inline constexpr std::string_view IntroPlayed = "introPlayed";
inline constexpr std::string_view FirstLaunch = "firstLaunch";
inline constexpr std::string_view ScoutingActive = "scoutingActive";
inline constexpr std::string_view ScoutingBoardID = "scoutingBoardID";
inline constexpr std::string_view ScoutingID = "scoutingID";
inline constexpr std::string_view FreeRefill = "FREE_REFILL";
inline constexpr std::string_view Yes = "YES";
inline constexpr std::string_view No = "NO";
inline constexpr std::string_view Ok = "OK";
std::string boardTiles(double boardID);  // "board1_tiles"
}  // namespace keys

class MainSave {
 public:
  explicit MainSave(Main& main) : m_(main) {}

  void loadGameVars();
  void checkRaidPending();
  void initGame(bool boardVisible = true, bool restored = false, double targetBoard = -1);
  void saveGame(bool fast = false);
  void saveDate();
  void restoreTilesReady();
  void checkFriendObjects();

  // Store access for the shares: a key of the store in use.
  const Value& get(std::string_view key) const;
  std::string text(std::string_view key) const { return get(key).text(); }
  bool has(std::string_view key) const { return !get(key).absent(); }
  void set(std::string_view key, Value v);
  void flush();

 private:
  void newGame();
  void listenToPlayer();

  Main& m_;
};

}  // namespace rf
