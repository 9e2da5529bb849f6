/*
 * Works on tile views that the design already holds: the constructor finds them by name and keeps
 * plain pointers, null where the design has no such tile. init dresses the board and adds the
 * marker clip, which markers reads and removeObjects drops, so markers gives nothing outside that
 * span. While culling is on, cull shows or hides tiles and shores by their distance from the
 * stage. Presses go through onPress and onRelease, which turn a tap into one event.
 */
#include "screens/Tiles/Collection.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/time/Scheduler.h"
#include "screens/Tiles/BoardMarker.h"
#include "screens/Tiles/BoardSea.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/util/HitTesterBitmap.h"

namespace rf {

namespace {

// The shore picture is larger than the hex by its beach and foam all round.
constexpr double kShoreMargin = 40;
// A tile view's box in board units, and how far beyond the stage a tile is still drawn: a whole
// tile, so that badges and icons reaching past a hex and a board that moved since the last check
// never show a gap at the edge.
constexpr double kTileWidth = 400;
constexpr double kTileHeight = 346;
constexpr double kCullMargin = 400;
constexpr const char* kCullTag = "cull";

// Measures a box in the units of a common space, so that boxes of objects with different parents
// can be compared.
LayoutBox boxIn(const DisplayObject& o, const DisplayObject& space) {
  const Rect r = o.getBounds(&space);
  return {r.x, r.y, r.width, r.height};
}

}  // namespace

Collection::Collection() : views_(kTiles, nullptr) {
  stop();
  for (int id = 0; id < kTiles; ++id) {
    views_[static_cast<std::size_t>(id)] = dynamic_cast<TileGraphics*>(getChildByName("tile" + std::to_string(id)));
  }
  // With its children deaf, the board itself receives the mouse events; which tile was meant is
  // found separately by tileAt.
  setMouseChildren(false);
  on(events::MouseDown, this, "tap", [this](Event& e) { onPress(e); });
  on(events::MouseUp, this, "tap", [this](Event& e) { onRelease(e); });
}

void Collection::init(int board) {
  // A second init would otherwise leave two marker clips under the same name.
  removeObjects();
  if (auto* sea = dynamic_cast<BoardSea*>(getChildByName("sea"))) sea->init(board);
  layShores(board);
  auto content = ClipLibrary::current()->make("Content" + std::to_string(board));
  content->setName(kMarkerClip);
  content->setPosition(kContentX, kContentY);
  addChild(content);
}

void Collection::layShores(int board) {
  auto* shores = dynamic_cast<DisplayObjectContainer*>(getChildByName("shores"));
  if (!shores) return;
  // Cleared before the picture is loaded, so that a failed load leaves no shores instead of those
  // of the board before.
  shores->removeChildren();
  const std::string path = "board/shore_" + std::to_string(board) + ".png";
  std::shared_ptr<Image> picture;
  try {
    picture = ClipLibrary::current()->images().image(path);
  } catch (const std::exception&) {
    log::warn("NULL BITMAP: " + path);
    return;
  }
  for (const TileGraphics* view : views_) {
    if (!view) continue;
    auto shore = std::make_shared<Bitmap>(picture);
    // Moves the picture up and left by its margin: for a view at (400, 346) the shore lies at
    // (360, 306).
    shore->setPosition(view->x() - kShoreMargin, view->y() - kShoreMargin);
    shores->addChild(shore);
  }
}

void Collection::setCulling(bool enabled) {
  if (culling_ == enabled) return;
  culling_ = enabled;
  if (!enabled) {
    // The two stage listeners may stay on: with culling_ false, listenForFrames(true) registers
    // nothing. The tiles hidden by the last check must be shown again, as no later check will do
    // it.
    listenForFrames(false);
    showAll();
    return;
  }
  on(events::AddedToStage, this, kCullTag, [this](Event&) { listenForFrames(true); });
  on(events::RemovedFromStage, this, kCullTag, [this](Event&) { listenForFrames(false); });
  // A board that is already on the stage gets no further AddedToStage, so it starts listening
  // here.
  if (onStage()) listenForFrames(true);
}

void Collection::listenForFrames(bool listen) {
  Scheduler* scheduler = Scheduler::current();
  // Both listeners are taken off before they are added, so repeated calls do not double them. The
  // scheduler's goes first, because it must go even when there is no stage.
  if (scheduler) scheduler->offFrame(this, kCullTag);
  Stage* s = stage();
  if (!s) return;
  s->off(events::Render, this, kCullTag);
  if (!listen || !culling_) return;
  // Before each frame is drawn, and on every frame that runs (for hit tests between drawn
  // frames) without asking for frames: a board that does not move needs none.
  s->on(events::Render, this, kCullTag, [this](Event&) { cull(); });
  if (scheduler) scheduler->watchFrames(this, kCullTag, [this] { cull(); });
}

void Collection::cull() {
  const Stage* s = stage();
  if (!s) return;
  // The stage in board units; the board is only moved and scaled, never turned.
  const Point a = globalToLocal({0, 0});
  const Point b = globalToLocal({s->stageWidth(), s->stageHeight()});
  // The margin is in board units. At scale 0.5, with the board's origin at the left edge of a
  // stage 1000 wide, x 0 to 2000 is on stage and -400 to 2400 counts as seen; a view at x -790
  // reaches to -390 and is still drawn.
  const Rect seen = Rect::fromEdges(std::min(a.x, b.x) - kCullMargin, std::min(a.y, b.y) - kCullMargin,
                                    std::max(a.x, b.x) + kCullMargin, std::max(a.y, b.y) + kCullMargin);
  for (TileGraphics* view : views_) {
    if (view) view->setVisible(Rect{view->x(), view->y(), kTileWidth, kTileHeight}.intersects(seen));
  }
  if (auto* shores = dynamic_cast<DisplayObjectContainer*>(getChildByName("shores"))) {
    for (const auto& shore : shores->children()) {
      // A shore is larger than its tile by the margin on both sides, 480 by 426, so it can stay
      // visible when its tile is already hidden.
      const double side = 2 * kShoreMargin;
      shore->setVisible(Rect{shore->x(), shore->y(), kTileWidth + side, kTileHeight + side}.intersects(seen));
    }
  }
}

void Collection::showAll() {
  for (TileGraphics* view : views_) {
    if (view) view->setVisible(true);
  }
  if (auto* shores = dynamic_cast<DisplayObjectContainer*>(getChildByName("shores"))) {
    for (const auto& shore : shores->children()) shore->setVisible(true);
  }
}

void Collection::removeObjects() {
  if (auto* content = getChildByName(kMarkerClip)) removeChild(content);
}

TileGraphics* Collection::tileView(int id) const {
  return id >= 0 && id < kTiles ? views_[static_cast<std::size_t>(id)] : nullptr;
}

std::vector<int> Collection::viewIds() const {
  std::vector<int> ids;
  for (int id = 0; id < kTiles; ++id) {
    if (views_[static_cast<std::size_t>(id)]) ids.push_back(id);
  }
  return ids;
}

std::vector<PlacedMarker> Collection::markers() const {
  const auto* content = dynamic_cast<const DisplayObjectContainer*>(getChildByName(kMarkerClip));
  if (!content) return {};
  std::vector<TileArea> areas;
  // Tiles are represented by their small mouse area, not their whole box. Both lists are measured
  // in the board's own units, so its position and scale on the stage do not matter.
  for (int id : viewIds()) areas.push_back({id, boxIn(tileView(id)->mouseAreaSmall, *this)});
  std::vector<LayoutMarker> markers;
  for (const auto& child : content->children()) {
    const auto* marker = dynamic_cast<const BoardMarker*>(child.get());
    if (marker) markers.push_back({marker->TYPE, marker->NAME, boxIn(*marker, *this)});
  }
  return placeMarkers(markers, areas);
}

TileGraphics* Collection::tileAt(double stageX, double stageY) const {
  // Later children are drawn above earlier ones, so counting down meets the topmost first.
  for (int i = numChildren() - 1; i >= 0; --i) {
    auto* view = dynamic_cast<TileGraphics*>(getChildAt(i));
    if (view && HitTesterBitmap::HitTest(view->mouseArea, {stageX, stageY})) return view;
  }
  return nullptr;
}

void Collection::onPress(Event& e) {
  const auto* m = dynamic_cast<MouseEvent*>(&e);
  if (!m) return;
  // Keeps the board's place and scale along with the pointer, because a pinch or drag changes the
  // board itself; onRelease hands both states to isTap.
  press_ = {{x(), y()}, scaleX(), {m->stageX, m->stageY}};
  pressed_ = true;
}

void Collection::onRelease(Event& e) {
  const auto* m = dynamic_cast<MouseEvent*>(&e);
  if (!m || !pressed_) return;
  // Cleared before the test, so that one press yields at most one tap, and a release without a
  // press is ignored.
  pressed_ = false;
  if (!BoardCamera::isTap(press_, {x(), y()}, scaleX(), {m->stageX, m->stageY})) return;
  // Set before the event is sent, so that its listeners can read where the tap was.
  tapX = m->stageX;
  tapY = m->stageY;
  Event tap{kMouse, true};
  dispatch(tap);
}

}  // namespace rf
