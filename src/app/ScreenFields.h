#pragma once
// One field for each screen of the document class: the open screen, or null while it is closed.
// A screen counts as open while a child of its display name is on the document's list.
#include <memory>

namespace rf {

class DisplayObject;
class TitleScreen;
class SettingsScreen;
class ConfirmBuy;
class RefillScreen;
class MoreCrystals;
class DebugBar;
class InvadeScreen;
class RetakeScreen;

struct ScreenFields {
  std::shared_ptr<TitleScreen> titleScreen;
  std::shared_ptr<SettingsScreen> settingsScreen;
  std::shared_ptr<ConfirmBuy> confirmBuy;
  std::shared_ptr<RefillScreen> refillScreen;
  std::shared_ptr<MoreCrystals> moreCrystals;
  std::shared_ptr<DisplayObject> tutorialsBox;
  std::shared_ptr<DisplayObject> objectivesBox;
  std::shared_ptr<InvadeScreen> invadeScreen;
  std::shared_ptr<RetakeScreen> retakeScreen;
  // The screens of the cards, board, battle, progression and online shares join here as they
  // are built.
};

}  // namespace rf
