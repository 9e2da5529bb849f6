/*
 * Turns a pending purchase, an item code with its price, into a confirmation box and, on a "yes",
 * into its effect. One static table ties a code to its text, the way the placeholders are filled,
 * the function that pays and applies it, and the category its gold is reported under.
 * showBuyConfirm copies the pending code and price as the box opens; buyItem works from that copy
 * while the box is open, then refreshes the upgrades and saves. Sales, cures and exchanges act on
 * card members that must be set before the purchase is confirmed.
 */
#include "app/MainPurchases.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "core/Numbers.h"
#include <cmath>
#include "model/Cards/BoosterCard.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/UpgradeItem.h"
#include "model/rules/GAMERULES.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Title/TitleScreen.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

constexpr std::string_view kConfirmBuy = "confirmBuy";
constexpr std::string_view kRestore = "FB_RESTORE";
// Joined with an upgrade's type to make its item code, and cut off again to get the type back.
constexpr std::string_view kUpgradePrefix = "UPGRADE_";
constexpr std::string_view kGold = "gold";
constexpr std::string_view kCrystals = "crystals";
constexpr double kPercent = 100;
constexpr std::uint32_t kTutorialTaskUpgradeXp = 5;
const std::vector<std::string_view> kTribes = {"UNIT1", "UNIT2", "UNIT3"};

std::string whole(double v) { return NumberManager::applyDecimals(v); }

}  // namespace

// One row a paid item: what its confirmation says and fills in, what a "yes" does, and the
// category under which the gold it costs is reported (none when it costs no gold).
struct MainPurchases::Item {
  // Price shows the amount itself. ExchangeCost ignores the price and shows the fixed cost from
  // the rules. LevelOfXp takes the price as experience and shows the player level it reaches.
  enum class X { Price, ExchangeCost, LevelOfXp };
  enum class Y { None, UpgradeValue, TargetName };
  std::string_view code;
  // Looked up as a language key; when the lookup gives nothing, this text itself is shown.
  std::string_view text;
  X x;
  Y y;
  // A plain function pointer, so a row holds a static member or a lambda without captures, and the
  // object has to come in as the first argument.
  void (*apply)(MainPurchases&, double price);
  std::string_view goldCategory;
};

// Linear search through a table built on the first call. The table is static, so the returned
// pointer stays valid for the whole run. An unknown code gives null, which callers must test for.
const MainPurchases::Item* MainPurchases::find(std::string_view code) {
  using X = Item::X;
  using Y = Item::Y;
  static const Item kItems[] = {
      {"RETAKE_TILE", "#confirm_retake", X::Price, Y::None, &retake, "tile"},
      {"UPGRADE_XP", "#confirm_xp", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) {
         // The level goes up first, so the tutorial check runs on the new one.
         upgrade(p, price, p.m_.player->upgradeXP);
         p.m_.tutorials.checkCompletedTutorial(kTutorialTaskUpgradeXp);
       },
       "upgrade"},
      {"UPGRADE_GOLD", "#confirm_gold", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeGOLD); }, "upgrade"},
      {"UPGRADE_UNIT1", "#confirm_viking1", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeUNIT1); }, "unit"},
      {"UPGRADE_UNIT2", "#confirm_viking2", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeUNIT2); }, "unit"},
      {"UPGRADE_UNIT3", "#confirm_viking3", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeUNIT3); }, "unit"},
      {"UPGRADE_RESOURCE", "#confirm_resource", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeRESOURCE); }, "tile"},
      {"UPGRADE_BOOSTER", "#confirm_booster", X::Price, Y::UpgradeValue,
       [](MainPurchases& p, double price) { upgrade(p, price, p.m_.player->upgradeBOOSTER); }, "upgrade"},
      {"FIGHT_CAPTAIN", "#confirm_captain", X::Price, Y::None, &captain, ""},
      {"RAID", "#confirm_raid", X::Price, Y::TargetName, &raid, ""},
      {"SELL_CHEST", "#confirm_chest", X::Price, Y::None, &sellChest, ""},
      // No entry in the language file: the sentence is shown as it stands.
      {"SELL_CARD", "Sell viking for [X] gold.", X::Price, Y::None, &sellCard, ""},
      {"CURE_CARD", "#confirm_cure", X::Price, Y::None, &cure, ""},
      {"EXCHANGE_CARDS", "#confirm_exchange", X::ExchangeCost, Y::None,
       [](MainPurchases& p, double) { p.finishExchange(); }, ""},
      {kRestore, "#confirm_restore", X::LevelOfXp, Y::None, &restore, ""},
  };
  for (const auto& item : kItems) {
    if (item.code == code) return &item;
  }
  return nullptr;
}

bool MainPurchases::isPaidItem(std::string_view code) { return find(code) != nullptr; }

// An unknown code gives an empty text. What the price counts depends on the row: gold, points,
// crystals or, for a restore, experience.
std::string MainPurchases::confirmationText(std::string_view code, std::uint32_t price) const {
  const auto* item = find(code);
  if (!item) return {};
  std::string x = whole(price);
  std::string y;
  if (item->x == Item::X::ExchangeCost) x = whole(GAMERULES::EXCHANGE_COST);
  if (item->x == Item::X::LevelOfXp) x = whole(LevelManager::getLevel("player", price).lvl);
  // The percent one level adds as the upgrade pays it: the kind after "UPGRADE_", whose gold
  // rate is what the player's gold income really uses.
  if (item->y == Item::Y::UpgradeValue) {
    // For "UPGRADE_GOLD" the first eight characters are dropped and "GOLD" is passed on, so a row
    // that uses UpgradeValue needs a code with this prefix.
    y = whole(GAMERULES::getUpgradeValue(0, code.substr(kUpgradePrefix.size())));
  }
  if (item->y == Item::Y::TargetName) y = m_.progression.raidTargetName();
  const std::string looked = LangTool::lookup(item->text);
  std::string text = popup::fill(looked.empty() ? std::string(item->text) : looked, "[X]", x);
  if (!y.empty()) text = popup::fill(text, "[Y]", y);
  return text;
}

void MainPurchases::showBuyConfirm() {
  // One confirmation at a time: a second ask while one is open is dropped, and the open one
  // keeps what it shows.
  if (m_.confirmBuy) return;
  // An unknown code opens nothing and leaves the pending purchase as it is.
  const auto* item = find(m_.currentItem);
  if (!item) return;
  auto box = std::dynamic_pointer_cast<ConfirmBuy>(ClipLibrary::current()->make("ConfirmBuy"));
  if (!box) return;
  shownItem = m_.currentItem;
  shownPrice = m_.currentPrice;
  popup::field(*box, "infoText").setText(confirmationText(shownItem, shownPrice));
  if (shownItem == kRestore) {
    box->initRestore();
    // The question must be answered: a tap beside it does nothing.
    box->child("bg").setMouseEnabled(false);
    if (auto* bg = box->child("bg").asContainer()) bg->setMouseChildren(false);
  }
  box->child("bg").on(popup::kCloseWindow, this, "bg", [this](Event&) { cancelBuy(); });
  // Buying has to come before hiding: buyItem takes the shown item and price only while confirmBuy
  // is set, and hideBuyConfirm clears it.
  popup::onPress(*box, "yesBtn", this, "yes", [this] {
    buyItem();
    hideBuyConfirm();
  });
  popup::onPress(*box, "noBtn", this, "no", [this] { cancelBuy(); });
  m_.confirmBuy = box;
  m_.stack.open(box, kConfirmBuy);
  if (shownItem == kRestore && m_.titleScreen && m_.isShown("titleScreen")) m_.addChild(m_.titleScreen);
}

// Clearing confirmBuy is what lets showBuyConfirm open the next box.
void MainPurchases::hideBuyConfirm(Event*) {
  m_.stack.close(kConfirmBuy);
  m_.confirmBuy = nullptr;
}

// Serves both the "no" button and a tap beside the box, whatever the item was, so showRetakeAgain
// is also called after refusals that have nothing to do with a tile.
void MainPurchases::cancelBuy(Event*) {
  hideBuyConfirm();
  m_.retake.showRetakeAgain();
}

// With no box open, the pending purchase is bought as it stands, without a question.
void MainPurchases::buyItem(Event*) {
  if (m_.confirmBuy) {
    m_.currentItem = shownItem;
    m_.currentPrice = shownPrice;
  }
  const auto* item = find(m_.currentItem);
  if (!item) return;
  // Taken before the action runs, so the report below uses the price paid even if the action
  // changes the pending purchase.
  const double price = m_.currentPrice;
  item->apply(*this, price);
  // Spent gold is reported as a negative amount: a price of 250 gives -250. Rows with an empty
  // category either spend no gold or report for themselves.
  if (!item->goldCategory.empty()) ModelServices::reportResource(kGold, -toS32(price), item->goldCategory);
  m_.upgrades.updateUpgradesContent();
  m_.save.saveGame();
}

// Gives null when the library's clip is not a RewardBox, so callers must test the result. Closing
// the box is already wired to the battle part.
std::shared_ptr<RewardBox> MainPurchases::getRewardBox() {
  auto box = std::dynamic_pointer_cast<RewardBox>(ClipLibrary::current()->make("RewardBox"));
  if (!box) return nullptr;
  box->setName("rewardBox");
  box->on(popup::kCloseWindow, this, "reward", [this](Event& e) { m_.battle.removeRewardBox(e); });
  return box;
}

// An item of type "GOLD" becomes the code "UPGRADE_GOLD". If a box is already open, only the
// pending values change; that box still buys what it shows.
void MainPurchases::upgradeItem(const UpgradeItem& item) {
  m_.currentPrice = toU32(item.price);
  m_.currentItem = std::string(kUpgradePrefix) + item.type;
  showBuyConfirm();
}

void MainPurchases::payGold(MainPurchases& p, double price) { p.m_.player->gold -= price; }

// The level is a reference to the player's own counter, so this one routine serves the different
// upgrade rows and raises the right one by one.
void MainPurchases::upgrade(MainPurchases& p, double price, std::uint32_t& level) {
  payGold(p, price);
  level += 1;
}

void MainPurchases::retake(MainPurchases& p, double price) {
  payGold(p, price);
  p.m_.retake.retakeTile();
}

// The price is taken from the action points, not from the gold, which is why this row has no gold
// category.
void MainPurchases::captain(MainPurchases& p, double price) {
  p.m_.points.decreaseAp(price);
  p.m_.captains.fightCaptain();
}

void MainPurchases::raid(MainPurchases& p, double) {
  p.m_.analytics.design("Raid:Started");
  p.m_.board.showLoadingScreen("RAID");
  p.m_.online.startRaidSQL();  // its reply charges the points
}

// The price goes unused: for this item it is experience and serves only to show a level in the
// question.
void MainPurchases::restore(MainPurchases& p, double) {
  p.m_.board.showLoadingScreen("RESTORE", true);
  p.m_.online.sendFacebookRestoreSQL();
}

// A chest sells for action points, so the price is added to ap. boxChest keeps the card alive
// until removeCard has returned and is cleared only then.
void MainPurchases::sellChest(MainPurchases& p, double price) {
  auto& player = *p.m_.player;
  if (p.boxChest && player.cards) player.cards->removeCard(*p.boxChest);
  p.boxChest = nullptr;
  // A sale may lift the points above 100; regeneration then rests until they fall below.
  player.ap += price;
  // Tested after the sale is added: with a limit of 100, 90 points and a sale of 15 make 105 and
  // reset the timer, while 80 and 15 make 95 and leave it running.
  if (player.ap >= GAMERULES::AP_MAX) p.m_.points.resetApTimer();
  p.m_.cards.chestSold();
}

// The booster stays in the collection when its viking goes, so its link is reset first; otherwise
// it would still name a card that is gone.
void MainPurchases::removeCard(UnitCard& viking) {
  if (viking.boosterCard) viking.boosterCard->boostedCardID = "-1";
  if (m_.player->cards) m_.player->cards->removeCard(viking);
}

// Gold comes in here, so it is reported as a positive amount. The row's category is empty, which
// keeps buyItem from reporting the same price as spent.
void MainPurchases::sellCard(MainPurchases& p, double price) {
  if (p.boxViking) p.removeCard(*p.boxViking);
  p.boxViking = nullptr;
  p.m_.player->gold += price;
  ModelServices::reportResource(kGold, toS32(price));
  p.m_.cards.cardSold();
}

// Paid in crystals and reported here, since buyItem reports only gold.
void MainPurchases::cure(MainPurchases& p, double price) {
  p.cureCard();
  p.m_.player->crystals -= price;
  ModelServices::reportResource(kCrystals, -toS32(price));
}

// The viking itself is cured at once; the delay holds back only the sign of it on screen. Without
// a viking in boxViking nothing happens.
void MainPurchases::cureCard(double delay) {
  if (!boxViking) return;
  boxViking->deadCount = 0;
  boxViking->deadTime = -1;
  // The heal shows only on a box still open when the delay ends.
  auto healed = [this] { m_.cards.healShown(); };
  auto* scheduler = Scheduler::current();
  // With no delay, or no scheduler to wait on, the heal shows before cured() is called; with a
  // delay it shows after it.
  if (delay > 0 && scheduler) {
    scheduler->delayedCall(delay, this, "healed", healed);
  } else {
    healed();
  }
  m_.cards.cured();
}

// Uses up the chosen vikings and gives one new card. Empty slots are skipped, and clearing the
// selection keeps a second call from removing the same cards again.
void MainPurchases::finishExchange() {
  for (const auto& viking : exchangeSelection) {
    if (viking) removeCard(*viking);
  }
  exchangeSelection.clear();
  double tier = exchangeTier;
  // The roll is a whole number from 0 to 99, so a chance of 25 wins on 0 to 24. With a chance of 0
  // no random number is drawn.
  if (exchangeChance > 0) {
    const double roll = std::floor(ModelServices::rules().next() * kPercent);
    if (roll < exchangeChance) tier += 1;
  }
  // Relies on next() staying below 1: with three tribes a draw of 0.5 gives 1.5, floored to index
  // 1.
  const auto tribe = kTribes[static_cast<std::size_t>(
      std::floor(ModelServices::rules().next() * static_cast<double>(kTribes.size())))];
  auto card = GAMERULES::getCard(tribe, tier, -1, false, exchangeRestored);
  Reward reward(0, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{card});
  m_.player->parseReward(reward);
  m_.cards.exchangeFinished(card);
}

}  // namespace rf
