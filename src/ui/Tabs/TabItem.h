#pragma once
// One tab of the two- and three-tab bars: a designed clip (frames "active" and "default") with
// a label. Its children take no presses, so the tab is the target, and every press sends the
// bubbling "SOUND_TAP".
#include <string>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"

namespace rf {

namespace tabEvents {
inline constexpr std::string_view Switch = "SWITCH";  // on the bar, does not bubble
inline constexpr std::string_view Update = "UPDATE";  // on the bar, does not bubble
}  // namespace tabEvents

class TabItem : public MovieClip {
 public:
  static constexpr const char* kActive = "active";
  static constexpr const char* kDefault = "default";
  static constexpr Rgb kActiveColor = 0xC79E40;

  TabItem();

  TextField& textValue;
  std::string tabKey;  // its key within a TabsStore

 private:
  void onPress(MouseEvent&);
};

}  // namespace rf
