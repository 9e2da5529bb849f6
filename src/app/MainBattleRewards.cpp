// What follows the closing of any reward popup: a battle's pending quest notice, the tutorial
// steps that waited for the popup, and the board taking taps again.
#include "app/Main.h"
#include "screens/GameScreens/RewardBox.h"

namespace rf {
namespace {

constexpr std::string_view kRewardBox = "rewardBox";
constexpr std::string_view kBattleType = "BATTLE";
constexpr std::string_view kTutorialPending = "tutorial_pending";
constexpr std::string_view kCurePending = "tutorial_pending_cure";
constexpr std::string_view kLandStep = "LAND_2";
constexpr std::string_view kCureStep = "CURE1";

}  // namespace

void MainBattle::removeRewardBox(Event& event) {
  auto* control = dynamic_cast<DisplayObject*>(event.target);
  auto* box = control ? dynamic_cast<RewardBox*>(control->parent()) : nullptr;
  if (box && box->name() == kRewardBox) {
    if (box->TYPE == kBattleType && questPending) showQuestCompleted();
    if (box->parent()) box->parent()->removeChild(box);
  }
  if (m_.save.text(kTutorialPending) == keys::Yes) {
    m_.save.set(kTutorialPending, std::string(keys::No));
    m_.save.flush();
    m_.progression.checkTutorials(kLandStep);
  }
  if (m_.save.text(kCurePending) == keys::Yes && !m_.levels.delayedLevelUp) {
    m_.save.set(kCurePending, std::string(keys::No));
    m_.save.flush();
    m_.progression.checkTutorials(kCureStep);
  }
  m_.stack.unlockBoard();
  m_.ads.showLargeBanner();
}

}  // namespace rf
