#pragma once
// The app-wide popups as the document class opens them: the message dialog, the help box, the
// purchase confirmation, the crystal shortage and refill boxes, the server's message box, the
// settings screen, the toast and the debug bar.
#include <memory>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class MessageBox;
class DebugBar;

class MainPopups : public Lifetime {
 public:
  explicit MainPopups(Main& main) : m_(main) {}

  void showFeedbackDialog(std::string_view titleKey, std::string_view textKey, std::string_view x = {},
                          std::string_view y = {}, std::string_view z = {});
  void showGameInfo(std::string_view type);
  void showGameInfoBox(std::string_view header, std::string_view text, std::string_view type,
                       std::string_view x = {}, std::string_view y = {}, std::string_view z = {},
                       bool translate = true);
  void hideGameInfo(Event* event = nullptr);
  void showCrystalHelp(Event* = nullptr) { showGameInfo("CRYSTAL_HELP"); }
  void showFoodHelp(Event* = nullptr) { showGameInfo("FOOD_HELP"); }
  void showMasteryHelp(Event* = nullptr) { showGameInfo("MASTERY_HELP"); }

  void showBuyConfirm();
  void cancelBuy(Event* event = nullptr);
  void showMoreCrystals();
  void hideMoreCrystals(Event* event = nullptr);
  void showRefillScreenAp(Event* event = nullptr);
  void hideRefillScreen(Event* event = nullptr);
  void confirmSpendCrystals(Event* event = nullptr);
  void hideConfirmRefill(Event* event = nullptr);
  std::shared_ptr<MessageBox> getMessageBox();
  void removeMessageBox(Event* event = nullptr);

  void showSettings(Event* event = nullptr);
  void hideSettings(Event* event = nullptr);
  void checkSettingsSocial(Event* event = nullptr);
  // A refused press on the social box: the dialog with the reason, and the box shows the stored
  // switch again; nothing is saved or sent.
  void refuseSettingsSocial(std::string_view textKey);

  void makeToast(std::string_view text, std::string_view kind);
  std::shared_ptr<DebugBar> makeDebugBar();

 private:
  // Whether a box below already dims the stage, so a new one must not dim it twice.
  bool dimmedBelow() const;
  double refillCost() const;
  bool freeRefill() const;
  void debugGrant(const std::string& type);
  void grantDebugCards(int amount);
  // Clears the whole save store and starts again as a new player, the guided tutorial first.
  void resetGame();

  Main& m_;
};

}  // namespace rf
