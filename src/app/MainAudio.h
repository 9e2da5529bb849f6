#pragma once
// The document class's music and sound effects. One track plays at a time on one channel through
// one volume; tracks change with a fade. Effects play on request, from the bubbling "SOUND_"
// events that screens send or by direct call, only while sound is on and the game is active.
#include <memory>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "engine/time/Tweens.h"

namespace rf {

class Main;
class SoundChannel;

class MainAudio : public Lifetime {
 public:
  static constexpr double kMusicVolume = 0.75;
  static constexpr double kFadeS = 0.5;
  static constexpr double kDuckVolume = 0.5;
  static constexpr double kDuckBackS = 0.4;
  static constexpr double kSuccessDuckS = 1.3;
  static constexpr int kEndless = 999999999;
  static constexpr int kRepeatAfterResume = 99999999;
  static constexpr double kBattleThunderVolume = 1.75;
  static constexpr double kMiningVolume = 0.2;

  // Tracks, by the names the platform knows them by.
  static constexpr std::string_view MusicTheme = "MusicTheme";
  static constexpr std::string_view MusicAmbience[3] = {"MusicAmbience1", "MusicAmbience2", "MusicAmbience3"};
  static constexpr std::string_view MusicBattle0 = "MusicBattle0";
  static constexpr std::string_view MusicBattle1 = "MusicBattle1";
  static constexpr std::string_view MusicBattle2 = "MusicBattle2";

  explicit MainAudio(Main& main) : m_(main) {}
  // The channel's end handler points here: it must not outlive the game.
  ~MainAudio() override { stopChannel(); }
  // Wires the sound events heard on the document class.
  void listen();

  void playTrack(std::string_view track, bool loop = true, double start = 0, bool active = false);
  void fadeMusicOut(std::string_view next, double start = 0);
  void fadeMusicIn(std::string_view track, double start = 0, bool active = false);
  void fadeVolume(double target = 0, double seconds = kFadeS);
  void resumeVolume();
  void muteMusic();
  void resumeMusic();
  void resetMusic();
  void switchMusic(Event* event = nullptr);
  void pauseMusic(double seconds);
  void updateChannel();
  std::string ambienceOfBoard() const;

  void playTapSound(Event* = nullptr);
  void playDiceSound(Event* = nullptr);
  void playThunderSound(Event* = nullptr);
  void playCardSound(Event* = nullptr);
  void playChestSound(Event* = nullptr);
  void playUnit1Sound(Event* = nullptr);
  void playUnit2Sound(Event* = nullptr);
  void playUnit3Sound(Event* = nullptr);
  void playBerserkerSound(Event* = nullptr);
  void playBerserkerFemaleSound(Event* = nullptr);
  void playStunSound(Event* = nullptr);
  void playHealSound(Event* = nullptr);
  void playEnrageSound(Event* = nullptr);
  void playMiningSound(Event* = nullptr);
  void playMiningSuccessSound(Event* = nullptr);
  void playMoney2Sound(Event* = nullptr);
  void playWinSound1();
  void playWinSound2();
  void playDefeatSound1();
  void playDefeatSound2();
  void playSuccess1Sound();
  void playSuccess2Sound();
  void playSuccess3Sound();
  void playSuccess4Sound();

  double musVol = kMusicVolume;
  double musicTransform = kMusicVolume;  // the volume applied to the music channel
  std::shared_ptr<SoundChannel> musicChannel;
  std::string currentTrack;
  std::int32_t pausePosition = 0;
  bool musicPlaying = true;
  std::string musicTheme{MusicTheme};

 private:
  bool musicOn() const;
  bool effectsAllowed(bool alsoOnTitle = false) const;
  void effect(std::string_view sound, double volume = 1, bool alsoOnTitle = false);
  // Starts the track on the channel, stopping the old channel first, so only one copy plays.
  void startChannel(std::string_view track, double startMs, int plays, bool resetAtEnd);
  void stopChannel();
  void tweenVolume(double target, double seconds, std::function<void()> done = {});
  void setVolume(double v);
  double trackLength(std::string_view track) const;

  Main& m_;
  TweenId volumeTween_ = 0;
};

}  // namespace rf
