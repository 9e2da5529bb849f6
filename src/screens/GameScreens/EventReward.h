#pragma once
// The income reveal: after an income event has paid the empire, it shows how many tiles were
// lost, counts the gold and XP up from 0 over 1.5 s, and then reveals each reward card from
// behind a spinning reel of other cards; a press on the strip shows them all at once. It only
// shows: the reward is in the player's record before it opens, and closing it early changes
// nothing saved.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"
#include "ui/MenuItems/Hints.h"

namespace rf {

class CardGraphics;
class CardListEvent;
class IncomeGlow;
class Player;
class Reward;
class Tile;

class EventReward : public MovieClip {
 public:
  static constexpr int kCardsPerScreen = 5;
  static constexpr double kAreaWidth = 901;
  static constexpr double kAreaHeight = 360;
  static constexpr double kCenterX = 848 * 0.66;
  static constexpr double kCountDelaySeconds = 0.5;
  static constexpr double kCountMs = 1500;
  static constexpr double kStepMs = 51;
  // The panel ends a margin under what it shows and narrows round a short income, down to the
  // width of a message box; the box then stands in the middle of the stage.
  static constexpr double kMiddleX = 640;
  static constexpr double kPanelMargin = 44;
  static constexpr double kSideMargin = 70;
  static constexpr double kShareGap = 36;
  static constexpr double kMinPanelWidth = 600;

  EventReward();
  ~EventReward() override;

  TextField& headerText;
  TextField& lostText;
  TextField& goldText;
  TextField& xpText;
  IncomeGlow& goldGlow;
  IncomeGlow& xpGlow;
  CardListEvent& cardList;
  DisplayObject& arrowMore;
  HelpSwiper& helpSwiper;
  DisplayObject& shareBtn;

  void initReward(std::shared_ptr<const Reward> reward, const Player* player,
                  const std::vector<std::shared_ptr<Tile>>& tilesLost);

  const std::vector<std::shared_ptr<CardGraphics>>& cards() const { return cards_; }
  bool counting() const { return counting_; }

 private:
  void startCount();
  void countStep();
  void showFigures(double share);
  void stopCount();
  void onStripPress(Event& e);
  void onRemoved(Event& e);
  void fitPanel();

  std::shared_ptr<const Reward> reward_;
  const Player* player_ = nullptr;
  std::vector<std::shared_ptr<CardGraphics>> cards_;
  double cardWidth_ = 0;
  bool counting_ = false;
  double lastFrame_ = 0;
  double gathered_ = 0;
  double elapsed_ = 0;
};

}  // namespace rf
