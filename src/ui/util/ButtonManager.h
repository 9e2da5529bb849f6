#pragma once
// Shows a button clip as enabled or disabled: by opacity, or by its "enabled" and "disabled"
// frames.
namespace rf {

class MovieClip;
class DisplayObject;

class ButtonManager {
 public:
  static constexpr double kDisabledAlpha = 0.5;
  static void initButtonAlpha(DisplayObject& button, bool enable);
  static void initButtonFrame(MovieClip& button, bool enable);
};

}  // namespace rf
