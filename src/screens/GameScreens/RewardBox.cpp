/*
 * Fills a popup whose item groups start hidden: each public init method sets the header, writes
 * amounts into a group, shows it and ends with fitPanel. Cards from a reward go through showCards,
 * which builds their views for the strip, and placeRow, which centres, shrinks or scrolls the row;
 * initExchange puts its one card in a group instead. setChest raises a flag that changes how
 * initReward places things, so it has to run before it. fitPanel measures what is visible, so
 * texts, visibility and positions must be settled by then.
 */
#include "screens/GameScreens/RewardBox.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "ui/scroll/IOSScrollArea.h"
#include "engine/clips/ClipLibrary.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

constexpr double kLevelUpSingleX = 212;
constexpr double kLevelUpFirstOfTwoX = 124;
constexpr double kLevelUpSecondOfTwoX = 272;
constexpr int kRewardColumns = 7;
constexpr std::string_view kBooster = "BOOSTER";
// An overhang of a fraction of a unit, which nobody sees.
constexpr double kRowSlack = 1;

// Goes by name from group to item to "textValue", so an item passed here must be a clip holding a
// text field of that name.
TextField& valueOf(MovieClip& group, std::string_view item) {
  return group.child<MovieClip>(item).child<TextField>("textValue");
}

// A tile booster's line: its effect constant and the words that name what it strengthens.
struct TileBoosterLine {
  std::string_view booster;
  double effect;
  std::vector<std::string_view> words;
};
// Built on the first call and kept; the views in it point at string literals, so they stay valid
// for the whole run.
const std::vector<TileBoosterLine>& tileBoosterLines() {
  static const std::vector<TileBoosterLine> lines = {
      {"BOOSTER1", GAMERULES::BOOSTER1_EFFECT, {"#viking", "#hp"}},
      {"BOOSTER2", GAMERULES::BOOSTER2_EFFECT, {"#viking", "#atk"}},
      {"BOOSTER3", GAMERULES::BOOSTER3_EFFECT, {"#viking", "#equipment", "#effect"}},
      {"BOOSTER4", GAMERULES::BOOSTER4_EFFECT, {"#player", "#xp"}},
      {"BOOSTER5", GAMERULES::BOOSTER5_EFFECT, {"#player", "#gold"}},
  };
  return lines;
}

// Built by appending: GCC 12 warns falsely on a literal added to a temporary string.
std::string plusText(const std::string& text) {
  std::string out = "+";
  out += text;
  return out;
}
std::string plus(double value) { return plusText(numberText(value)); }

}  // namespace

RewardBox::RewardBox()
    : bg(child("bg")),
      closeBtn(child("closeBtn")),
      largeHeader(child<TextField>("largeHeader")),
      rewardItems(child<MovieClip>("rewardItems")),
      levelItems(child<MovieClip>("levelItems")),
      fbItems(child<MovieClip>("fbItems")),
      exchangeItems(child<MovieClip>("exchangeItems")),
      unlockableItem(child<MovieClip>("unlockableItem")),
      cardList(child<CardListMedium>("cardList")),
      shareBtn(child("shareBtn")) {
  stop();
  unlockableItem.setVisible(false);
  LangTool::translate("#avatar", unlockableItem.child<TextField>("textValue"));
  auto& allies = levelItems.child<MovieClip>("allies");
  auto& alliesText = allies.child<TextField>("textValue");
  alliesText.setText(LangTool::translateQuick("#max_allies") + " +1");
  // This text is put together and set directly rather than through LangTool::translate, so its
  // font gets a call of its own, as the header does in initFacebook.
  LangTool::initFont(alliesText);
  cardList.init(kRewardColumns, 0, 0, 0);
  // The designed labels of the share button and the new spell.
  if (auto* share = shareBtn.asContainer()) {
    if (auto* label = dynamic_cast<TextField*>(share->getChildByName("label"))) LangTool::translate("#share", *label);
  }
  LangTool::translate("#new_spell", levelItems.child<MovieClip>("skillItem").child<TextField>("lang_spell"));
  // The allies line is hidden on its own as well as with its group, because initAchievement shows
  // the group without it; only initLevelUp turns it on.
  for (DisplayObject* hidden : {static_cast<DisplayObject*>(&levelItems), static_cast<DisplayObject*>(&allies),
                                static_cast<DisplayObject*>(&rewardItems), static_cast<DisplayObject*>(&fbItems),
                                static_cast<DisplayObject*>(&exchangeItems)}) {
    hidden->setVisible(false);
  }
  on(events::AddedToStage, this, &RewardBox::onAdded);
}

// A tap that was meant for what lay under the popup must not close it as it appears.
void RewardBox::onAdded(Event& e) {
  if (e.target != this) return;
  setMouseChildren(false);
  Scheduler::current()->delayedCall(kTapGuardSeconds, this, "tapGuard", [this] { setMouseChildren(true); });
}

// There are places for a lone item (212) and for a pair (124 and 272). An index other than 0 gets
// the second place, so a row must hold at most two items.
double RewardBox::getPositionX(int index, int count) {
  if (count == 1) return kLevelUpSingleX;
  return index == 0 ? kLevelUpFirstOfTwoX : kLevelUpSecondOfTwoX;
}

// ---- Victory and chest.

void RewardBox::initReward(std::string_view header, const Reward& reward, Player* player, bool, const Tile* tile,
                           bool isRaiding) {
  // Kept for showCards and showAvatar, which read the field instead of taking a player. Null is
  // accepted: the avatar icon is then not filled.
  player_ = player;
  LangTool::translate(header, largeHeader);
  auto& extraText = rewardItems.child<TextField>("extraText");
  if (isRaiding && player) {
    player->getRaidResults();
    extraText.setText(LangTool::translateQuick("#raid_points") + ": " + numberText(GAMERULES::RAID_VICTORY_VALUE));
  } else {
    extraText.setText("");
  }
  auto& gold = rewardItems.child<MovieClip>("goldItem");
  auto& xp = rewardItems.child<MovieClip>("xpItem");
  gold.setVisible(reward.GOLD > 0);
  if (reward.GOLD > 0) gold.child<TextField>("textValue").setText(plusText(NumberManager::applyDecimals(reward.GOLD)));
  xp.setVisible(reward.XP > 0);
  if (reward.XP > 0) xp.child<TextField>("textValue").setText(plusText(NumberManager::applyDecimals(reward.XP)));
  // A currency shown alone moves to x 66; when both are shown they keep their designed places side
  // by side.
  if (reward.GOLD > 0 && reward.XP == 0) gold.setX(kSingleCurrencyX);
  if (reward.XP > 0 && reward.GOLD == 0) xp.setX(kSingleCurrencyX);

  auto& fp = rewardItems.child<MovieClip>("fpItem");
  auto& mp = rewardItems.child<MovieClip>("mpItem");
  fp.setVisible(reward.FOOD_POINTS > 0);
  if (reward.FOOD_POINTS > 0) valueOf(rewardItems, "fpItem").setText(plus(reward.FOOD_POINTS));
  mp.setVisible(reward.MASTERY_POINTS > 0);
  if (reward.MASTERY_POINTS > 0) valueOf(rewardItems, "mpItem").setText(plus(reward.MASTERY_POINTS));

  // The booster line shares its field with the raid points and is written later, so it wins when
  // both apply. A booster name missing from the table clears the field.
  if (!reward.TILE_BOOSTER.empty()) {
    extraText.setText(tileBoosterLine(reward, tile));
    LangTool::initFont(extraText);
  }
  // This x suits a lone card only: placeRow works out its own for two or more, and setChest has
  // already placed a chest's cards.
  if (reward.CARDS.size() == 1 && !isChest_) cardList.setX(kSingleCardX);
  showCards(reward.CARDS);
  placeRow(reward.CARDS.size());
  if (reward.UNLOCKABLE) showAvatar();
  rewardItems.setVisible(true);
  extraText.setVisible(!extraText.text().empty());  // an empty line takes no room
  // placeChestRow returns early while rewardItems is hidden, so the group is shown first; fitPanel
  // follows to measure the cards at their final height.
  if (isChest_) placeChestRow();
  fitPanel();
}

void RewardBox::placeRow(std::size_t count) {
  if (count == 0) return;
  const double cardWidth = ClipLibrary::current()->make("CardGraphics")->width();
  // Only the last card counts at its own width, the others at the column step. Were the step 150
  // and a card 140, three cards would take 2 * 150 + 140 = 440. In an area 400 wide the scale is
  // then about 0.91 and the row just fits; a row of 600 stops at 0.8, is still 480 wide, and
  // scrolls.
  const double rowWidth = static_cast<double>(count - 1) * cardList.horizontal.itemWidth() + cardWidth;
  const double areaWidth = cardList.scrollArea.width();
  double shown = rowWidth;
  // A lone card and a chest's row keep the x they already have, yet can still be made to scroll
  // below.
  if (count >= 2 && !isChest_) {
    // A row a little wider than the area shrinks to fit it, no further than a chest's cards.
    const double scale = std::clamp(areaWidth / rowWidth, kChestScale, 1.0);
    cardList.horizontal.setScale(scale);
    shown = rowWidth * scale;
    // An overflowing row is centred by the area it scrolls in, not by its full length, hence the
    // min. Multiplying by scaleX turns the strip's own units into the popup's.
    cardList.setX(kCentreX - std::min(shown, areaWidth) * cardList.scaleX() / 2);
  }
  // The strip scrolls only past its seven columns, which are wider than its area: a longer row
  // would leave its last cards beyond the area's edge, out of reach.
  if (shown > areaWidth + kRowSlack) cardList.scrollArea.init(false);
}

void RewardBox::placeChestRow() {
  if (cardList.horizontal.numItems == 0 || !rewardItems.visible()) return;
  double itemsBottom = 0;
  for (int i = 0; i < rewardItems.numChildren(); ++i) {
    const DisplayObject* part = rewardItems.getChildAt(i);
    if (part && part->visible()) itemsBottom = std::max(itemsBottom, part->getBounds(this).bottom());
  }
  // The cards may be drawn away from cardList's origin, so their real top edge is measured and
  // only the difference is added to cardList's y. With currencies ending at 200 and cards starting
  // at 210, the strip moves down 200 + 24 - 210 = 14; with cards starting at 230 it stays.
  const double top = cardList.horizontal.getBounds(this).y;
  if (itemsBottom + kChestGap > top) cardList.setY(cardList.y() + itemsBottom + kChestGap - top);
}

// Works in a fixed order: collect the edges of the visible items, pull up the share button and
// count it too, cut the panel's height and width, then centre the box. The panel is only ever made
// smaller here, so content that needs more room leaves it at its present size. Without a child
// named "panel" nothing is moved.
void RewardBox::fitPanel() {
  auto* panel = getChildByName("panel");
  if (!panel) return;
  double bottom = 0;
  // Both edges start at the middle, so if nothing is measured the width comes to 2 * 70 = 140 and
  // is raised to the 560 minimum.
  double left = kCentreX, right = kCentreX;
  auto take = [&](const Rect& r) {
    bottom = std::max(bottom, r.bottom());
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.width);
  };
  // A group counts by its shown parts: its hidden lines take no room.
  auto lowest = [&](DisplayObject& shown) {
    if (!shown.visible()) return;
    auto* group = shown.asContainer();
    // An object without children is measured whole. The walk below goes one level deep, so a
    // visible part counts with its full bounds.
    if (!group || group->numChildren() == 0) {
      take(shown.getBounds(this));
      return;
    }
    for (int i = 0; i < group->numChildren(); ++i) {
      const DisplayObject* part = group->getChildAt(i);
      if (part && part->visible()) take(part->getBounds(this));
    }
  };
  for (DisplayObject* group : {static_cast<DisplayObject*>(&rewardItems), static_cast<DisplayObject*>(&levelItems),
                               static_cast<DisplayObject*>(&fbItems), static_cast<DisplayObject*>(&exchangeItems),
                               static_cast<DisplayObject*>(&unlockableItem)}) {
    lowest(*group);
  }
  // An empty strip is left out so that its bounds cannot affect the panel's size.
  if (cardList.horizontal.numItems > 0) lowest(cardList.horizontal);
  // The share button follows what the popup shows, rather than holding a short popup at full height.
  if (shareBtn.visible() && bottom > 0) {
    const Rect share = shareBtn.getBounds(this);
    // share.y is the button's drawn top, which may differ from its own y, so the shift is worked
    // out on the first and added to the second. With content ending at 400 and the button's top at
    // 500, the shift is 400 + 36 - 500 = -64. The min drops a positive shift: the button only
    // moves up.
    shareBtn.setY(std::min(shareBtn.y(), shareBtn.y() + bottom + kShareGap - share.y));
  }
  lowest(shareBtn);
  if (auto* ribbon = getChildByName("ribbon")) take(ribbon->getBounds(this));
  const double height = bottom + kPanelMargin - panel->y();
  if (height < panel->height()) panel->setHeight(height);
  // Doubling the wider half keeps the panel centred on 640 even round lopsided content: items from
  // 500 to 860 need 2 * (220 + 70) = 580, while 560 to 720 needs only 300 and gets 560.
  const double width = std::max(kMinPanelWidth, 2 * (std::max(kCentreX - left, right - kCentreX) + kSideMargin));
  if (width < panel->width()) {
    // Taken before the panel changes, so that the close button can be set at the same distance
    // from the new right edge.
    const double cornerGap = panel->x() + panel->width() - closeBtn.x();
    panel->setX(kCentreX - width / 2);
    panel->setWidth(width);
    closeBtn.setX(panel->x() + width - cornerGap);
  }
  // A short box stands in the middle of the stage rather than at its top; the backdrop stays put.
  double top = panel->y();
  if (auto* ribbon = getChildByName("ribbon")) top = std::min(top, ribbon->getBounds(this).y);
  const double boxHeight = panel->y() + panel->height() - top;
  // Were the stage 720 high, a box 400 high with its top at 60 would move down (720 - 400) / 2 -
  // 60 = 100. A box too tall or too low for that gets 0, never a move upwards.
  const double dy = std::max(0.0, (Stage::kDefaultHeight - boxHeight) / 2 - top);
  setY(dy);
  // The backdrop is a child and would move down with the popup; the opposite y cancels that.
  bg.setY(-dy);
}

std::string RewardBox::tileBoosterLine(const Reward& reward, const Tile* tile) const {
  // A tile with exactly three objectives gives the full effect; another count, or no tile, gives
  // half. An effect of 0.1 thus reads as 10 or 5 percent.
  const double multiplier = tile && tile->objectives.size() == 3 ? 1 : 0.5;
  for (const auto& line : tileBoosterLines()) {
    if (line.booster != reward.TILE_BOOSTER) continue;
    std::string text = plus(line.effect * 100 * multiplier);
    text += "% ";
    for (std::size_t i = 0; i < line.words.size(); ++i) {
      if (i > 0) text += " ";
      text += LangTool::translateQuick(line.words[i]);
    }
    return text + ".";
  }
  return "";
}

void RewardBox::setChest(const Reward& reward) {
  // initReward and placeRow test this flag to leave the chest's own scale and x alone.
  isChest_ = true;
  if (!reward.CARDS.empty()) {
    cardList.setScale(kChestScale);
    auto probe = ClipLibrary::current()->make("CardGraphics");
    const double width = probe->width();
    // Each card after the first moves the start left by half a scaled card. With cards 150 wide,
    // three start at 571 - 2 * 60 = 451, and a lone one stays at 571.
    cardList.setX(kChestCenterX - static_cast<double>(reward.CARDS.size() - 1) * (width * kChestScale / 2));
    // A first height only: placeChestRow lowers the strip if the currencies reach too far down.
    cardList.setY(kChestY);
  }
  shareBtn.setVisible(false);
}

void RewardBox::showCards(const std::vector<std::shared_ptr<Card>>& cards) {
  // No cards means the strip is left untouched, so callers need not check the list first.
  if (cards.empty()) return;
  StripItems views;
  auto& library = *ClipLibrary::current();
  for (const auto& card : cards) {
    if (card->TYPE == kBooster) {
      auto view = library.makeAs<BoosterGraphics>("BoosterGraphics");
      // The cast relies on TYPE: a card marked as a booster must really be a BoosterCard, or init
      // is handed a null pointer.
      view->init(std::dynamic_pointer_cast<BoosterCard>(card), player_);
      view->blankBg.setVisible(true);
      views.push_back(view);
    } else {
      auto view = library.makeAs<CardGraphics>("CardGraphics");
      view->init(card, player_);
      views.push_back(view);
    }
  }
  cardList.initItems(views);
}

void RewardBox::showAvatar() {
  auto& icon = unlockableItem.child<AvatarIcon>("avatarIcon");
  // Shows the last entry of the player's list, so the new avatar must have been added before the
  // popup is filled. The group appears even when there is no player or the list is empty.
  if (player_ && !player_->unlockedAvatars.empty()) icon.init(player_->unlockedAvatars.back());
  unlockableItem.setVisible(true);
}

// ---- Exchange.

void RewardBox::initExchange(const std::shared_ptr<Card>& card, const Player* player) {
  player_ = player;
  LangTool::translate("#new_card", largeHeader);
  // The null test comes before TYPE is read; a null card goes to the CardGraphics branch.
  if (card && card->TYPE == kBooster) {
    auto view = ClipLibrary::current()->makeAs<BoosterGraphics>("BoosterGraphics");
    view->init(std::dynamic_pointer_cast<BoosterCard>(card), player);
    view->blankBg.setVisible(true);
    view->typeItem.setVisible(false);
    // The view joins the group, not the strip, so fitPanel measures it as one of the group's
    // parts.
    exchangeItems.addChild(view);
  } else {
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(card, player);
    exchangeItems.addChild(view);
  }
  exchangeItems.setVisible(true);
  shareBtn.setVisible(false);
  fitPanel();
}

// ---- Level-up and achievement.

void RewardBox::initLevelUp(std::uint32_t crystals, std::uint32_t foodPoints, std::uint32_t masteryPoints,
                            bool newSkill, const Player* player) {
  LangTool::translate("#level_up", largeHeader);
  auto& crystal = levelItems.child<MovieClip>("crystalItem");
  auto& food = levelItems.child<MovieClip>("fpItem");
  auto& mastery = levelItems.child<MovieClip>("mpItem");
  auto& allies = levelItems.child<MovieClip>("allies");
  auto& skill = levelItems.child<MovieClip>("skillItem");
  valueOf(levelItems, "crystalItem").setText(plus(crystals));

  // With points to show, the items keep their places and m stays 1. Without them the crystals drop
  // by 13 and the other two lines rise by 30 into the free row, and 1.25 enlarges the shifts made
  // later for a new spell.
  double m = 1.25;
  if (foodPoints > 0 || masteryPoints > 0) {
    m = 1;
  } else {
    crystal.setY(crystal.y() + 13);
    allies.setY(allies.y() - 30);
    skill.setY(skill.y() - 30);
  }
  food.setVisible(foodPoints > 0);
  if (foodPoints > 0) valueOf(levelItems, "fpItem").setText(plus(foodPoints));
  mastery.setVisible(masteryPoints > 0);
  if (masteryPoints > 0) valueOf(levelItems, "mpItem").setText(plus(masteryPoints));
  std::vector<MovieClip*> shown;
  if (foodPoints > 0) shown.push_back(&food);
  if (masteryPoints > 0) shown.push_back(&mastery);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The place depends on the position among the shown items, so mastery points without food
    // points take the lone x of 212.
    shown[i]->setX(getPositionX(static_cast<int>(i), static_cast<int>(shown.size())));
  }
  allies.setVisible(true);

  if (newSkill && player) {
    // The last card unlocked at the player's level stands for the new spell, so the level must
    // already be raised when this runs.
    const auto unlocked = GAMERULES::getPlayerUnlockedStrategyCards(player->getLevel());
    auto strategy = std::make_shared<StrategyCard>();
    if (!unlocked.empty()) strategy->init(unlocked.back());
    auto& view = skill.child<CardGraphics>("cardGraphics");
    // The two calls below are given no card, so the view's field is set before them.
    view.card = strategy;
    view.initStrategy();
    view.initStrategyTitle();  // the card names itself, as it does when chosen before a battle
    skill.setVisible(true);
    crystal.setY(crystal.y() - 15);
    food.setY(food.y() - 25 * m);
    // Copies the y that food has just been given, so this must follow the line above to keep both
    // on one row.
    mastery.setY(food.y());
    // Without points the allies line ends 30 + 35 * 1.25 = 73.75 above its designed place, with
    // points only 35.
    allies.setY(allies.y() - 35 * m);
  } else {
    skill.setVisible(false);
  }
  levelItems.setVisible(true);
  fitPanel();
}

void RewardBox::initAchievement(std::uint32_t crystals, bool unlockable, const Player* player) {
  player_ = player;
  LangTool::translate("#album_achievement", largeHeader);
  auto& crystal = levelItems.child<MovieClip>("crystalItem");
  valueOf(levelItems, "crystalItem").setText(plus(crystals));
  // The crystals are the only amount left in this group, so they take the lone item's place.
  crystal.setX(getPositionX(0, 1));
  auto& skill = levelItems.child<MovieClip>("skillItem");
  skill.setVisible(false);
  LangTool::translate("#new_spell", skill.child<TextField>("lang_spell"));
  levelItems.child("fpItem").setVisible(false);
  levelItems.child("mpItem").setVisible(false);
  if (unlockable) {
    // The avatar gets a place of its own here, 546 across and about 365.3 down; initReward leaves
    // it where it stands.
    unlockableItem.setPosition(kUnlockX, kUnlockY);
    showAvatar();
  }
  shareBtn.setVisible(false);
  levelItems.setVisible(true);
  fitPanel();
}

// ---- A reward from the game server.

void RewardBox::initFacebook(const Reward& reward, std::uint32_t isContest) {
  // Only the value 1 means a contest and keeps the share button; any other number gives the
  // player's header and hides it.
  const std::string who = isContest == 1 ? "#contest" : "#player";
  largeHeader.setText(LangTool::translateQuick(who) + " " + LangTool::translateQuick("#reward"));
  if (isContest != 1) shareBtn.setVisible(false);
  struct Shown {
    std::string_view item;
    double amount;
  };
  // The order sets the priority, as only the first amount above zero is shown: with no crystals,
  // 20 gold and 5 food points, the popup reads +20 gold and leaves the food points out.
  const Shown order[] = {{"crystalItem", double(reward.CRYSTALS)}, {"goldItem", reward.GOLD},
                         {"fpItem", double(reward.FOOD_POINTS)},  {"mpItem", double(reward.MASTERY_POINTS)},
                         {"ipItem", double(reward.AP)}};
  // The second loop stops at its first hit, so the items are hidden beforehand; otherwise those
  // after the hit would keep their earlier visibility.
  for (const auto& s : order) fbItems.child(s.item).setVisible(false);
  for (const auto& s : order) {
    // Negating the test also skips a NaN amount, which a plain "<= 0" would let through.
    if (!(s.amount > 0)) continue;
    fbItems.child(s.item).setVisible(true);
    valueOf(fbItems, s.item).setText(plus(s.amount));
    break;
  }
  fbItems.setVisible(true);
  showCards(reward.CARDS);
  placeRow(reward.CARDS.size());
  LangTool::initFont(largeHeader);
  fitPanel();
}

}  // namespace rf
