#pragma once
// The upgrades screen's share of the document class: opening and closing it, refilling it after
// a purchase, passing its purchases to the confirmation and pointing at the store when the gold
// runs short.
#include <memory>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Upgrades;

class MainUpgrades : public Lifetime {
 public:
  static constexpr double kPulseScale = 1.25;
  static constexpr double kPulseS = 0.5;

  explicit MainUpgrades(Main& main) : m_(main) {}

  void showUpgrades(Event* event = nullptr);
  void hideStoreUpgrades(Event* event = nullptr);
  void updateUpgradesContent();
  void notifyMoreGold(Event* event = nullptr);
  bool isOpen() const;

  std::shared_ptr<Upgrades> upgradeScreen;

 private:
  void updateTrainingHint();

  Main& m_;
};

}  // namespace rf
