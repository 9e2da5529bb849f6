/*
 * Wires three designed clips: one sends a close event on press, and two button faces switch off
 * input on their text so that it takes no press itself.
 */
#include "ui/popups/SmallClips.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {

close_btn_side_345::close_btn_side_345() {
  on(events::MouseDown, this, "close", [this](Event&) { dispatch(popup::kCloseWindow, true); });
}

fb_share_265::fb_share_265() {
  auto& text = popup::field(*this, "textValue");
  LangTool::translate("#share", text);
  text.setMouseEnabled(false);
}

mc_shopBtn_462::mc_shopBtn_462() { child("textValue").setMouseEnabled(false); }

}  // namespace rf
