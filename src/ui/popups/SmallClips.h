#pragma once
// Six small designed clips whose first frame does one thing: a side close button, the face of a
// share button, the help box's illustration pages, an invisible hit area, a retry icon and the
// face of a shop button.
#include "engine/clips/MovieClip.h"

namespace rf {

// Each press sends the bubbling "CLOSE_WINDOW" at once (no tap-release rule).
class close_btn_side_345 : public MovieClip {
 public:
  close_btn_side_345();
};

class fb_share_265 : public MovieClip {
 public:
  fb_share_265();
};

class gameInfo_items_281 : public MovieClip {};

class hitbox_area_77 : public MovieClip {
 public:
  hitbox_area_77() { setAlpha(0); }
};

class icon_retry_297 : public MovieClip {
 public:
  icon_retry_297() {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
};

class mc_shopBtn_462 : public MovieClip {
 public:
  mc_shopBtn_462();
};

}  // namespace rf
