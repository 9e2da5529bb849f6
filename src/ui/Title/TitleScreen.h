#pragma once
// The first screen of a player who has not yet started to play: a stormy background with rain
// and lightning flashes at random intervals, each followed by thunder, and the play and privacy
// buttons. Play announces PLAY; the document class takes the screen away and starts the game.
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class Rain;
class WebPage;

class TitleScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "TitleScreen";
  static constexpr std::string_view kPlay = "PLAY";
  static constexpr std::string_view kIntro = "INTRO";
  static constexpr std::string_view kSoundTap = "SOUND_TAP";
  static constexpr std::string_view kSoundThunder = "SOUND_THUNDER";

  static constexpr double kFirstFlashS = 3;
  static constexpr int kFlashBaseS = 8;
  static constexpr int kFlashSpreadS = 5;    // 8 to 12 s
  static constexpr int kThunderSpread = 5;   // 0 to 0.4 s after the flash
  static constexpr double kFlashFadeS = 1;
  static constexpr int kDrops = 165;
  static constexpr int kFall = 40;
  static constexpr int kWind = 6;

  TitleScreen();

  void setup(bool isAndroid) { isAndroid_ = isAndroid; }
  void init(bool fadeIn = false);
  void dispose(bool removeBitmaps = true);

  unsigned thunderCount = 0;

  // Where the privacy and video buttons lead; the document class sets them.
  WebPage* web = nullptr;
  std::string privacyUrl;
  std::string videoUrl;

  // Actions that no control of the design triggers.
  void openVideoPage();
  void announceIntro();

  Rain& rain() { return *rain_; }

 private:
  void flash();
  void pressPlay();
  void pressPrivacy();

  std::shared_ptr<Rain> rain_;
  bool isAndroid_ = true;
  bool disposed_ = false;
};

}  // namespace rf
