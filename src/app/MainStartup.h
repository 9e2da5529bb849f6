#pragma once
// Start-up once the language file is ready: the images the first screen needs load one group
// after another (tiles, viking sheet, avatars, title pictures), the board is completed and the
// first screen chosen: the intro video on the very first run, the title screen on a first launch
// after it, otherwise play at once.
#include <memory>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "ui/util/CustomClient.h"

namespace rf {

class Main;
class Bitmap;

class MainStartup : public Lifetime {
 public:
  static constexpr std::string_view kIntroFile = "intro.mp4";
  static constexpr double kTitleAfterIntroS = 0.1;

  explicit MainStartup(Main& main) : m_(main) {}

  void loadBitmaps(Event* event = nullptr);
  void tilesReady();
  void vikingsReady();
  void avatarReady();
  void bitmapsLoaded();

  void loadIntro();
  void playIntro(Event* event = nullptr);
  void endVideoIntro(Event* event = nullptr);
  bool introRunning() const;
  void pauseIntro();
  void resumeIntro();

  bool introPlaying = false;
  bool introStarted = false;
  bool firstIntro = false;
  bool tileBitmapsLoaded = false;

 private:
  void removeSplash();
  void showFrame();
  void onVideoStatus(int status);

  Main& m_;
  bool connected_ = false;  // the intro's stream is open
  std::shared_ptr<Bitmap> plane_;
  CustomClient client_;  // hears what the intro's file says about itself
  unsigned long long shownSerial_ = 0;
};

}  // namespace rf
