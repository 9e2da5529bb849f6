/*
 * Turns presses on the developer's buttons into DEBUG or FPS events.
 */
#include "ui/popups/DebugBar.h"

#include "engine/display/DisplayEvents.h"
#include "ui/popups/PopupKit.h"

namespace rf {

DebugBar::DebugBar() {
  for (auto type : kTypes) {
    // The type "gold" belongs to the child "goldBtn", so each type needs a button of that name.
    auto& button = child<DisplayObjectContainer>(std::string(type) + "Btn");
    button.setMouseChildren(false);
    button.on(events::MouseDown, this, type, [this, type](Event&) {
      // Set before the dispatch, so the listener reads the type just pressed.
      debugType = std::string(type);
      dispatch(kDebug);
    });
  }
  popup::onPress(*this, "fpsBtn", this, "fps", [this] { dispatch(kFps); });
}

}  // namespace rf
