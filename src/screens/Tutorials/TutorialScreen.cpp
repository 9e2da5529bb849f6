/*
 * Draws one tutorial step round a control whose place comes from the `locate` callback. On each
 * frame follow asks for that place and, when it has changed, place redraws the shades, the ring,
 * the press area, the text and the arrow together. init starts a step with presses refused and
 * opens it after the delay; from then on a press goes out as an interaction or, outside the ring,
 * as a notice. The shared ring_ is both the drawn frame and the memory of the last place.
 */
#include "screens/Tutorials/TutorialScreen.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/lang/LangTool.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr double kStageW = 1280;
constexpr double kStageH = 720;
constexpr Rgb kShade = 0x0b0806;
constexpr double kShadeAlpha = 0.62;
constexpr Rgb kGold = 0xe8b440;
constexpr Rgb kLight = 0xfff2b0;
constexpr double kGlowWidth = 10;
constexpr double kGlowAlpha = 0.4;
constexpr double kFrameWidth = 4;
constexpr double kArrowGap = 34;

// Clears before it tests the size, so a rectangle with no width or height removes the old shade
// instead of leaving it on the stage.
void fill(Shape& s, Rect r, Rgb color, double alpha) {
  auto& g = s.graphics();
  g.clear();
  if (r.width <= 0 || r.height <= 0) return;
  g.beginFill(color, alpha);
  g.drawRect(r.x, r.y, r.width, r.height);
  g.endFill();
}

// Draws round the shape's own origin, so the parent's position is the middle of the ring and
// scaling the parent keeps it centred.
void ringShape(Shape& s, double w, double h, double width, Rgb color, double alpha) {
  auto& g = s.graphics();
  g.clear();
  g.lineStyle(width, color, alpha);
  g.drawRoundRect(-w / 2, -h / 2, w, h, TutorialScreen::kRingCorner * 2);
}

}  // namespace

TutorialScreen::TutorialScreen() {
  setAlpha(0);
  auto& text = child<DisplayObjectContainer>("itemText");
  text.setAlpha(0);
  child("item").asContainer()->child("item").on(events::MouseDown, this, "interact", [this](Event&) {
    if (interactive) dispatch(kInteract, true);
  });
  child("bg").on(events::MouseDown, this, "bg", [this](Event&) { pressOutside(); });
  // The text panel lies outside the ringed control, so a press on it counts like one on the
  // backdrop.
  text.on(events::MouseDown, this, "text", [this](Event&) { pressOutside(); });
  if (auto* s = Scheduler::current()) s->onFrame(this, &TutorialScreen::follow);
}

// Refuses presses and hides the backdrop until the delay has run, but places the ring at once.
// `locate` should be set before this call, or the ring stands at the centre until a later frame
// finds the control.
void TutorialScreen::init(std::string_view stepName, std::string_view textKey, double delaySeconds) {
  step = std::string(stepName);
  interactive = false;
  setAlpha(1);
  child("bg").setAlpha(0);
  auto& text = child<DisplayObjectContainer>("itemText");
  LangTool::translate(textKey, text.child<TextField>("text"));
  follow();
  auto* tweens = Tweens::current();
  auto* scheduler = Scheduler::current();
  // With no scheduler or no tweens nothing could end the delay, so the step opens in its final
  // state straight away.
  if (!scheduler || !tweens) {
    interactive = true;
    child("bg").setAlpha(1);
    text.setAlpha(1);
    return;
  }
  // Presses count from the moment the delay ends, while the backdrop and then the text are still
  // fading in.
  scheduler->delayedCall(delaySeconds, this, "ready", [this, tweens] {
    interactive = true;
    tweens->to(child("bg"), kBackdropFadeS, {.alpha = 1, .owner = this});
    tweens->to(child("itemText"), kTextFadeS, {.alpha = 1, .delay = kTextDelayS, .owner = this});
  });
}

void TutorialScreen::showEmblems(std::string_view plain, std::string_view lit) {
  auto& text = child<DisplayObjectContainer>("itemText");
  text.child("plain_" + std::string(plain)).setVisible(true);
  text.child("lit_" + std::string(lit)).setVisible(true);
  text.child("beats").setVisible(true);
  // The panel grows to hold the emblems under the text.
  auto& panel = text.child("panel");
  // Read before the height changes, because the shadow is scaled by new height over old: a panel
  // 116 high growing to 232 gives a scale of 2.
  const double designed = panel.height();
  panel.setHeight(kEmblemPanelHeight);
  text.child("shadow").setScaleY(kEmblemPanelHeight / designed);
}

void TutorialScreen::hideBackdropAndText() {
  // Visibility is switched off rather than alpha, so the fades that init has scheduled cannot
  // bring the two back.
  child("bg").setVisible(false);
  child("itemText").setVisible(false);
}

void TutorialScreen::follow() {
  const auto found = locate ? locate() : std::nullopt;
  // The fallback is a square of 120 centred on the stage, with its corner at 580, 300.
  const Rect control = found.value_or(Rect{(kStageW - kFallbackSize) / 2, (kStageH - kFallbackSize) / 2,
                                           kFallbackSize, kFallbackSize});
  // Takes the margin off the stored ring to get back the last control and skips the redraw when
  // nothing moved. placed_ forces the first pass, when ring_ holds no real place yet.
  if (placed_ && control.x == ring_.x + kRingMargin && control.y == ring_.y + kRingMargin &&
      control.width == ring_.width - 2 * kRingMargin && control.height == ring_.height - 2 * kRingMargin) {
    return;
  }
  place(control);
}

void TutorialScreen::place(const Rect& control) {
  placed_ = true;
  // A control at 100, 200 of size 80 by 40 gets a ring at 92, 192 of size 96 by 56.
  ring_ = {control.x - kRingMargin, control.y - kRingMargin, control.width + 2 * kRingMargin,
           control.height + 2 * kRingMargin};
  const Rect& r = ring_;
  // The backdrop: four shades round the hole where the control shows through.
  auto& bg = child<DisplayObjectContainer>("bg");
  // Top and bottom span the full width and the side shades only the ring's height, so the
  // translucent pieces do not overlap into darker bands. If the ring reaches past an edge, that
  // side's size is zero or negative and fill draws nothing.
  fill(bg.child<Shape>("top"), {0, 0, kStageW, std::max(0.0, r.y)}, kShade, kShadeAlpha);
  fill(bg.child<Shape>("bottom"), {0, r.bottom(), kStageW, kStageH - r.bottom()}, kShade, kShadeAlpha);
  fill(bg.child<Shape>("left"), {0, r.y, std::max(0.0, r.x), r.height}, kShade, kShadeAlpha);
  fill(bg.child<Shape>("right"), {r.right(), r.y, kStageW - r.right(), r.height}, kShade, kShadeAlpha);
  // The ring and the control's press area, centred so that the pulse grows from the middle.
  auto& item = child<DisplayObjectContainer>("item");
  item.setPosition(r.x + r.width / 2, r.y + r.height / 2);
  ringShape(item.child<Shape>("glow"), r.width, r.height, kGlowWidth, kGold, kGlowAlpha);
  ringShape(item.child<Shape>("frame"), r.width, r.height, kFrameWidth, kLight, 1);
  auto& press = item.child<Shape>("item");
  // A fill with alpha 0 is invisible but still gives the shape an area to press, the same size as
  // the ring.
  fill(press, {-r.width / 2, -r.height / 2, r.width, r.height}, 0, 0);
  // The text goes below a control in the upper half and above one in the lower half, the
  // arrow between them pointing at the control.
  auto& text = child<DisplayObjectContainer>("itemText");
  const auto& panel = text.child("panel");
  // The ring's middle decides: at y 200 it is above 360, so the text goes below; at exactly 360 it
  // goes above.
  const double below = r.y + r.height / 2 < kStageH / 2;
  // Clamping keeps the panel 16 from the stage's edges. std::clamp needs its lower bound not to
  // exceed the upper, so the panel may be at most 1248 wide and 688 high.
  const double tx = std::clamp(r.x + r.width / 2 - panel.width() / 2, kEdge, kStageW - kEdge - panel.width());
  double ty = below ? r.bottom() + kTextGap : r.y - kTextGap - panel.height();
  ty = std::clamp(ty, kEdge, kStageH - kEdge - panel.height());
  text.setPosition(tx, ty);
  auto& arrow = child("arrow");
  arrow.setRotation(below ? -90 : 90);
  // The gap of 34 is smaller than the text's 64, which puts the arrow between ring and panel. It
  // follows the ring's middle even where the panel has been clamped sideways.
  arrow.setPosition(r.x + r.width / 2, below ? r.bottom() + kArrowGap : r.y - kArrowGap);
}

void TutorialScreen::pressOutside() {
  if (!interactive || notifying) return;
  // Set before the dispatch, so a press arriving while the listeners run is already refused.
  notifying = true;
  dispatch(kNotify);
  Zoomer::zoom(child("item"), true, 1, kPulseScale, kPulseS);
  if (auto* s = Scheduler::current()) s->delayedCall(kNotifyS, this, "notified", [this] { notifying = false; });
}

}  // namespace rf
