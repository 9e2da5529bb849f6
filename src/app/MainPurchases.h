#pragma once
// Every paid or final action of the game passes through here: a caller sets the pending purchase
// (`currentItem` and `currentPrice` of the document class) and opens the yes/no confirmation; a
// "yes" pays and applies the item by its code from one table. Also the finish of a card exchange
// and the cure of a viking, which that table needs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class ChestCard;
class RewardBox;
class UnitCard;
struct UpgradeItem;

class MainPurchases : public Lifetime {
 public:
  explicit MainPurchases(Main& main) : m_(main) {}

  // Whether an item code is one the game sells or confirms.
  static bool isPaidItem(std::string_view code);
  // The confirmation's text for a code, with its placeholders filled.
  std::string confirmationText(std::string_view code, std::uint32_t price) const;

  void showBuyConfirm();
  void buyItem(Event* event = nullptr);
  void cancelBuy(Event* event = nullptr);
  void hideBuyConfirm(Event* event = nullptr);
  void upgradeItem(const UpgradeItem& item);
  void finishExchange();
  void cureCard(double delay = 0);
  // A new reward popup named "rewardBox", not yet shown: its caller fills and adds it.
  std::shared_ptr<RewardBox> getRewardBox();

  // What the open confirmation shows: its "yes" buys this, at this price, whatever another box
  // has asked for meanwhile.
  std::string shownItem;
  std::uint32_t shownPrice = 0;

  // The cards the open boxes act on, set by those boxes' hosts with the pending purchase: the
  // chest of the chest box, the viking of the unit card box, the four vikings chosen in the
  // exchange list with the tier they average and the chance in percent of one tier more.
  std::shared_ptr<ChestCard> boxChest;
  std::shared_ptr<UnitCard> boxViking;
  std::vector<std::shared_ptr<UnitCard>> exchangeSelection;
  bool exchangeRestored = false;
  std::uint32_t exchangeTier = 0;
  double exchangeChance = 0;

 private:
  struct Item;
  static const Item* find(std::string_view code);
  static void payGold(MainPurchases& p, double price);
  static void upgrade(MainPurchases& p, double price, std::uint32_t& level);
  static void sellChest(MainPurchases& p, double price);
  static void sellCard(MainPurchases& p, double price);
  static void cure(MainPurchases& p, double price);
  static void captain(MainPurchases& p, double price);
  static void raid(MainPurchases& p, double price);
  static void restore(MainPurchases& p, double price);
  static void retake(MainPurchases& p, double price);
  void removeCard(UnitCard& viking);

  Main& m_;
};

}  // namespace rf
