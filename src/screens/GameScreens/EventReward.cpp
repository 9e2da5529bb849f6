/*
 * Presents a reward in stages: figures that count up from 0, then card reels that spin.
 * initReward() sorts the cards, builds their views and reels, fits the panel round them and
 * schedules startCount(); countStep() then runs frame by frame until the time is up, shows the
 * full totals and starts the reels. elapsed_ holds the whole counting time and gathered_ the time
 * since the last redraw. stopCount() undoes both the delayed start and the frame callback, and
 * leaving the stage calls it too.
 */
#include "screens/GameScreens/EventReward.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/NumberText.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/ReelRules.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/ReelViews.h"
#include "screens/GameScreens/IncomeGlow.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

constexpr std::string_view kBooster = "BOOSTER";
constexpr std::string_view kCountStart = "countStart";

// The keys the reward cards are ordered by, all compared as text: tier first, highest first,
// then profession, tribe and experience.
struct CardOrder {
  std::string tier, profession, unitType, xp;
  static CardOrder of(const Card& card) {
    const auto* unit = dynamic_cast<const UnitCard*>(&card);
    // A card that is not a unit has an empty profession and tribe, which sort before named ones
    // within its tier. Compared as text, tier "9" ranks above "10".
    return {numberText(card.tier), unit ? unit->profession : "", unit ? unit->unitType : "", numberText(card.xp)};
  }
};

}  // namespace

EventReward::EventReward()
    : headerText(child<TextField>("headerText")),
      lostText(child<TextField>("lostText")),
      goldText(child<TextField>("goldText")),
      xpText(child<TextField>("xpText")),
      goldGlow(child<IncomeGlow>("goldGlow")),
      xpGlow(child<IncomeGlow>("xpGlow")),
      cardList(child<CardListEvent>("cardList")),
      arrowMore(child("arrowMore")),
      helpSwiper(child<HelpSwiper>("helpSwiper")),
      shareBtn(child("shareBtn")) {
  stop();
  cardList.init(kCardsPerScreen, 0, 0, 0, kAreaWidth, kAreaHeight);
  if (auto* share = shareBtn.asContainer()) {
    if (auto* label = dynamic_cast<TextField*>(share->getChildByName("label"))) LangTool::translate("#share", *label);
  }
  on(events::RemovedFromStage, this, &EventReward::onRemoved);
}

EventReward::~EventReward() = default;

void EventReward::initReward(std::shared_ptr<const Reward> reward, const Player* player,
                             const std::vector<std::shared_ptr<Tile>>& tilesLost) {
  LangTool::translate("#empire_income", headerText);
  player_ = player;
  reward_ = std::move(reward);
  elapsed_ = 0;
  goldText.setText("0");
  xpText.setText("0");
  lostText.setText(numberText(static_cast<double>(tilesLost.size())));
  // Without a reward only the texts are reset: no count is scheduled, so countStep() can rely on
  // reward_.
  if (!reward_) return;

  std::vector<std::shared_ptr<Card>> boosters, others;
  for (const auto& card : reward_->CARDS) (card->TYPE == kBooster ? boosters : others).push_back(card);
  std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
    const auto ka = CardOrder::of(*a), kb = CardOrder::of(*b);
    if (ka.tier != kb.tier) return ka.tier > kb.tier;
    if (ka.profession != kb.profession) return ka.profession < kb.profession;
    if (ka.unitType != kb.unitType) return ka.unitType < kb.unitType;
    return ka.xp < kb.xp;
  });
  std::stable_sort(boosters.begin(), boosters.end(),
                   [](const auto& a, const auto& b) { return numberText(a->tier) > numberText(b->tier); });

  auto& library = *ClipLibrary::current();
  std::vector<std::shared_ptr<CardGraphics>> unitViews, boosterViews;
  for (const auto& card : others) {
    auto view = library.makeAs<CardGraphics>("CardGraphics");
    view->init(card, player, false, false);
    view->blankBg.setVisible(true);
    cardWidth_ = view->width();
    unitViews.push_back(view);
  }
  for (const auto& card : boosters) {
    auto view = library.makeAs<CardGraphics>("CardGraphics");
    view->init(card, player, false, false);
    view->setBoosted(true, std::dynamic_pointer_cast<BoosterCard>(card), true);
    view->blankBg.setVisible(true);
    cardWidth_ = view->width();
    boosterViews.push_back(view);
  }
  // Boosters lead the strip whatever their tier, ahead of the other cards.
  cards_ = boosterViews;
  cards_.insert(cards_.end(), unitViews.begin(), unitViews.end());

  for (const auto& view : cards_) {
    auto reel = reelViews(ReelRules::getSpinningBoosters(), player);
    // This part of the reel depends on the card's original tier and tribe, so the reel is built
    // anew for each view.
    auto vikings = reelViews(ReelRules::getSpinningVikings(view->card->originalTier, view->card->originalTribe), player);
    reel.insert(reel.end(), vikings.begin(), vikings.end());
    view->initSpin(std::move(reel));
  }

  const auto n = static_cast<double>(cards_.size());
  // Up to four cards are centred by moving the strip left half a card for each card after the
  // first: 3 cards drawn 60 wide move it 60 left of kCenterX.
  if (n >= 1 && n <= 4) cardList.setX(kCenterX - (n - 1) * (cardWidth_ * cardList.horizontal.scaleX() / 2));
  arrowMore.setVisible(n > kCardsPerScreen);
  cardList.initItems(StripItems(cards_.begin(), cards_.end()));
  cardList.on(events::MouseDown, this, &EventReward::onStripPress);
  // Runs after the strip and the arrow are set, since it measures what is visible.
  fitPanel();
  Scheduler::current()->delayedCall(kCountDelaySeconds, this, kCountStart, [this] { startCount(); });
}

void EventReward::fitPanel() {
  auto& panel = child("panel");
  double left = kMiddleX, right = kMiddleX, bottom = 0;
  auto take = [&](const DisplayObject& shown) {
    if (!shown.visible()) return;
    const Rect r = shown.getBounds(this);
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.bottom());
  };
  for (const char* name : {"goldGfx", "goldText", "xpGfx", "xpText", "lostIcon", "lostText"}) take(child(name));
  for (const auto& view : cards_) take(view->blankBg);  // the card, not its reel beyond the mask
  take(arrowMore);
  const Rect share = shareBtn.getBounds(this);
  // The button only moves up: with the content ending at 400 and a gap of 20, a top edge at 500
  // rises by 80, while one at 410 stays.
  shareBtn.setY(std::min(shareBtn.y(), shareBtn.y() + bottom + kShareGap - share.y));
  take(shareBtn);
  take(child("ribbon"));
  const double height = bottom + kPanelMargin - panel.y();
  if (height < panel.height()) panel.setHeight(height);
  // The reach from the middle to the farther side is doubled, which keeps the panel symmetric:
  // reaches of 200 and 150 with a margin of 20 give 440, unless the minimum is larger.
  const double width = std::max(kMinPanelWidth, 2 * (std::max(kMiddleX - left, right - kMiddleX) + kSideMargin));
  if (width < panel.width()) {
    auto& close = child("closeBtn");
    // Measured before the panel changes, so the close button keeps its distance from the right
    // edge.
    const double cornerGap = panel.x() + panel.width() - close.x();
    panel.setX(kMiddleX - width / 2);
    panel.setWidth(width);
    close.setX(panel.x() + width - cornerGap);
  }
  const double top = std::min(panel.y(), child("ribbon").y());
  // Centres the span from the higher of panel and ribbon down to the panel's end: on a stage 600
  // high, a top at 20 and an end at 340 give (600 - 320) / 2 - 20 = 120. The shift is never
  // negative.
  const double dy = std::max(0.0, (Stage::kDefaultHeight - (panel.y() + panel.height() - top)) / 2 - top);
  setY(dy);
  // The shade moves back by the same amount, so it stays put on the stage.
  child("dim").setY(-dy);
}

void EventReward::onStripPress(Event&) {
  for (const auto& view : cards_) view->stopSpinning();
}

void EventReward::startCount() {
  counting_ = true;
  gathered_ = 0;
  auto& scheduler = *Scheduler::current();
  lastFrame_ = std::floor(scheduler.now());
  scheduler.onFrame(this, &EventReward::countStep);
}

// Clock readings are taken in whole milliseconds, so the figures climb by real time at any
// frame rate.
void EventReward::countStep() {
  const double now = std::floor(Scheduler::current()->now());
  const double dt = now - lastFrame_;
  lastFrame_ = now;
  elapsed_ += dt;
  gathered_ += dt;
  if (elapsed_ >= kCountMs) {
    stopCount();
    // A full share is passed rather than elapsed_ / kCountMs, which a late frame would push above
    // 1.
    showFigures(1);
    if (reward_->GOLD > 0) {
      dispatch("SOUND_MONEY_2", true);
      goldGlow.show();
    }
    if (reward_->XP > 0) xpGlow.show();
    for (const auto& view : cards_) view->spinCards();
    return;
  }
  if (gathered_ < kStepMs) return;
  showFigures(elapsed_ / kCountMs);
  // The remainder counts towards the next redraw, so a late frame does not slow the rhythm.
  gathered_ = std::fmod(gathered_, kStepMs);
}

void EventReward::showFigures(double share) {
  // With 150 gold, a quarter of the time gives 37.5, which is shown as 38.
  goldText.setText(NumberManager::applyDecimals(roundHalfUp(reward_->GOLD * share)));
  xpText.setText(NumberManager::applyDecimals(roundHalfUp(reward_->XP * share)));
}

void EventReward::stopCount() {
  counting_ = false;
  if (auto* scheduler = Scheduler::current()) {
    scheduler->offFrame(this, &EventReward::countStep);
    // Cancels a count still waiting for its delay, in case the screen leaves the stage before it
    // starts.
    scheduler->killDelayedCallsTo(this, kCountStart);
  }
}

void EventReward::onRemoved(Event& e) {
  if (e.target == this) stopCount();
}

}  // namespace rf
