#pragma once
// The items of the menu bar, one designed symbol each. The counters show a value and pulse their
// icon; the highlightable items show news behind their button with the frame "active". The names
// follow the designed symbols, so they live in a namespace of their own: `menu::Settings` is the
// menu's settings item, not the player's settings record.
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/time/Tweens.h"

namespace rf {

struct PlayerLevel;
class DailyQuest;

namespace menu {

// A counter: `textItem` holds `textValue` and its shadow `textValueBack`; `object` is the icon.
class CounterItem : public MovieClip {
 public:
  void setValue(const std::string& text);
  std::string value();
  DisplayObject& icon() { return child("object"); }
};

class AP : public CounterItem {
 public:
  AP();
  // The regeneration ring: seconds counted towards the next points, out of 480.
  void init(double seconds);
};
class Crystal : public CounterItem {};
class Currency : public CounterItem {};
class Mastery : public CounterItem {};
class Food : public CounterItem {};

// A button that flags news behind it with its frame "active".
class HighlightItem : public MovieClip {
 public:
  void setActive(bool active) { gotoAndStop(active ? "active" : "default"); }
  bool active() const { return currentLabel() == "active"; }
};
class Cards : public HighlightItem {};
class Upgrades : public HighlightItem {};
class Social : public HighlightItem {};
class Album : public HighlightItem {};

class Tutorial : public HighlightItem {
 public:
  static constexpr double kPulseScale = 1.05;
  static constexpr double kPulseS = 0.5;
  Tutorial();
  void show();
  void hide();
  bool pulsing() const { return pulse_ != 0; }

 private:
  void stopPulse();
  TweenId pulse_ = 0;
};

class Runes : public MovieClip {};
class Empire : public MovieClip {};
class Settings : public MovieClip {};
class Shop : public MovieClip {};
class Highscores : public MovieClip {};
class Debug : public MovieClip {};
class Achievements : public MovieClip {};

// The time to the next income event, in `valueText`.
class GlobalEvent : public MovieClip {};

// The player's avatar and level badge.
class PlayerAvatar : public MovieClip {
 public:
  void init(const PlayerLevel& level);
  void setMax();
  void showAvatar(const std::string& name);
};

// The daily quest's badge, which slides between rest, shown (90 higher) and hidden (below the
// stage's lower edge, so that a refresh while hidden shows nothing).
class DailyQuestGfx : public MovieClip {
 public:
  static constexpr double kSlide = 90;
  static constexpr double kAway = 240;
  static constexpr double kSlideS = 0.4;
  static constexpr double kLeaveS = 0.6;
  static constexpr double kShownS = 5;

  DailyQuestGfx();
  void init(std::shared_ptr<DailyQuest> quest);
  void show();
  void hide(bool newQuest = false);
  void setHidden();

  std::shared_ptr<DailyQuest> quest;
  // The designed place, read at the first slide: the clip is placed only after it is made.
  double restY = std::numeric_limits<double>::quiet_NaN();

 private:
  double rest();
  void slideTo(double y, double seconds, std::function<void()> done = {});
};

// Unused by any screen; it only sets itself up.
class TownItems : public MovieClip {
 public:
  TownItems();
};

}  // namespace menu
}  // namespace rf
