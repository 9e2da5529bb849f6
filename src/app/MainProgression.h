#pragma once
// Progression's share of the document class as the shell sees it: the title screen's show and
// hide with the start of play, the credits, and one door to each of progression's own parts
// (the tutorial, level-ups, training, the album, the store, videos, vibration, notifications and
// the screens the menu bar opens), so that the shell needs none of their headers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Card;

class MainProgression : public Lifetime {
 public:

  explicit MainProgression(Main& main) : m_(main) {}

  void showTitleScreen(bool fadeIn = false);
  void hideTitleScreen(Event* event = nullptr);
  // No control of the game leads here.
  void showCredits();
  void sendNotification(const std::string& kind, double seconds, int id);
  void vibrateLong(Event* event = nullptr);
  void vibrateShort(Event* event = nullptr);
  void showStore(Event* event = nullptr);

  void checkTutorials(std::string_view step);
  void checkPlayerLevel(bool ignore = false);
  void checkAlbum(const std::vector<std::shared_ptr<Card>>& cards, bool hidden = false);
  void updateTrainingItems();
  void updateTrainingTimer(Event* event = nullptr);
  void resumeTraining(double seconds);
  void startTraining(const std::string& kind);
  void hideSocial(Event* event = nullptr);
  void showMiningGame(Event* event = nullptr);
  void showUpgrades(Event* event = nullptr);
  void showHighscores(Event* event = nullptr);
  void showAlbum(Event* event = nullptr);
  void playVideoForPoints();
  // The raid target's name as a confirmation shows it: first letter capital, the rest lower.
  std::string raidTargetName() const;
  void initFyber();

 private:
  Main& m_;
};

}  // namespace rf
