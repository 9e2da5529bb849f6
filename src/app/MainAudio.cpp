/*
 * Keeps one music channel running through fades, pauses and setting changes, and plays short
 * effects on top. A track change runs from fadeMusicOut through a tween to silence into
 * fadeMusicIn, which starts the channel and raises the volume again. These steps share
 * currentTrack, musicTransform, pausePosition and musicPlaying, so a change to one of them affects
 * resuming as well. Effects go through effect(), which checks the sound setting and the active
 * state before it plays anything.
 */
#include "app/MainAudio.h"

#include "app/Main.h"
#include "model/ModelServices.h"
#include "model/Settings.h"
#include "engine/services/Sound.h"
#include "engine/time/Scheduler.h"
#include "ui/Title/TitleScreen.h"

namespace rf {
namespace {

// The sound events that screens send, and what each plays.
struct SoundEvent {
  std::string_view type;
  void (MainAudio::*play)(Event*);
};
// Each name serves both as the event type and as the listener's key in listen(), so it must be
// unique here. Several names may share one method, as the "_ALL" forms do.
constexpr SoundEvent kSoundEvents[] = {
    {"SOUND_TAP", &MainAudio::playTapSound},
    {"SOUND_DICE", &MainAudio::playDiceSound},
    {"SOUND_THUNDER", &MainAudio::playThunderSound},
    {"SOUND_CARD", &MainAudio::playCardSound},
    {"SOUND_CHEST", &MainAudio::playChestSound},
    {"SOUND_UNIT1", &MainAudio::playUnit1Sound},
    {"SOUND_UNIT2", &MainAudio::playUnit2Sound},
    {"SOUND_UNIT3", &MainAudio::playUnit3Sound},
    {"SOUND_BERSERKER", &MainAudio::playBerserkerSound},
    {"SOUND_BERSERKER_FEMALE", &MainAudio::playBerserkerFemaleSound},
    {"SOUND_STUN", &MainAudio::playStunSound},
    {"SOUND_STUN_ALL", &MainAudio::playStunSound},
    {"SOUND_HEAL", &MainAudio::playHealSound},
    {"SOUND_HEAL_ALL", &MainAudio::playHealSound},
    {"SOUND_ENRAGE", &MainAudio::playEnrageSound},
    {"SOUND_ENRAGE_ALL", &MainAudio::playEnrageSound},
    {"SOUND_MINING", &MainAudio::playMiningSound},
    {"SOUND_MINING_SUCCESS", &MainAudio::playMiningSuccessSound},
    {"SOUND_MONEY_2", &MainAudio::playMoney2Sound},
};

// The pick is used directly as an offset into the list, so the list must not be empty.
std::string_view oneOf(std::initializer_list<std::string_view> sounds) {
  const int n = static_cast<int>(sounds.size());
  return *(sounds.begin() + ModelServices::cosmetic().pick(n));
}

}  // namespace

void MainAudio::listen() {
  for (const auto& e : kSoundEvents) {
    m_.on(e.type, this, e.type, [this, play = e.play](Event& ev) { (this->*play)(&ev); });
  }
}

bool MainAudio::musicOn() const { return m_.settings && m_.settings->music; }

// Missing settings count as sound off. The title screen can stand in for an active game only when
// the caller asks for it, which the tap sound does.
bool MainAudio::effectsAllowed(bool alsoOnTitle) const {
  if (!m_.settings || !m_.settings->sound) return false;
  return m_.isActive || (alsoOnTitle && m_.titleScreen);
}

void MainAudio::effect(std::string_view sound, double volume, bool alsoOnTitle) {
  if (!effectsAllowed(alsoOnTitle)) return;
  m_.services.sound->play(sound, 0, 1, volume);
}

double MainAudio::trackLength(std::string_view track) const { return m_.services.sound->lengthMs(track); }

// The value is kept even with no channel, and startChannel hands it to the next one.
void MainAudio::setVolume(double v) {
  musicTransform = v;
  updateChannel();
}

void MainAudio::updateChannel() {
  if (musicChannel) musicChannel->setVolume(musicTransform);
}

// A fade starts from the volume as it is now, so one interrupted at 0.3 goes on from 0.3 without a
// jump. The running tween is killed first because both would write the same volume. With no tween
// engine the volume jumps to the target and done runs before this returns.
void MainAudio::tweenVolume(double target, double seconds, std::function<void()> done) {
  auto* tweens = Tweens::current();
  if (!tweens) {
    setVolume(target);
    if (done) done();
    return;
  }
  if (volumeTween_) tweens->kill(volumeTween_);
  volumeTween_ = tweens->number(*this, seconds, musicTransform, target, [this](double v) { setVolume(v); },
                                {.onComplete = std::move(done)});
}

void MainAudio::stopChannel() {
  if (!musicChannel) return;
  // Cleared before the stop, so that stopping can't trigger resetMusic and start the track again.
  // The stopped channel stays in musicChannel, which resumeMusic needs.
  musicChannel->onComplete = nullptr;
  musicChannel->stop();
}

void MainAudio::startChannel(std::string_view track, double startMs, int plays, bool resetAtEnd) {
  stopChannel();
  musicChannel = m_.services.sound->play(track, startMs, plays, musicTransform);
  musicPlaying = true;
  if (musicChannel && resetAtEnd) musicChannel->onComplete = [this] { resetMusic(); };
}

// The track is noted even if nothing can play now, so that resumeMusic or switchMusic can start it
// later.
void MainAudio::fadeMusicIn(std::string_view track, double start, bool active) {
  currentTrack = std::string(track);
  stopChannel();
  if (m_.isActive || active) {
    // A track entered part-way plays once to its end, and resetMusic then starts it over from 0.
    // From 0 it gets its repeat count at once and needs no end handler.
    if (start != 0) {
      startChannel(track, start, 1, true);
    } else {
      startChannel(track, 0, kEndless, false);
    }
    if (musicOn()) {
      tweenVolume(musVol, kFadeS);
    } else {
      stopChannel();
    }
  } else {
    // The saved position belonged to the previous track, so the new one will start from its
    // beginning.
    pausePosition = 0;
  }
  if (!m_.titleScreen && !musicTheme.empty()) musicTheme.clear();
}

void MainAudio::playTrack(std::string_view track, bool, double, bool active) {
  stopChannel();
  fadeMusicIn(track, 0, active);
}

void MainAudio::fadeMusicOut(std::string_view next, double start) {
  if (musicOn()) {
    // The name is copied into the callback because the caller's view may be gone when the fade
    // ends. Until then currentTrack is still the old track. Whether the game is active is also
    // checked only at that point.
    tweenVolume(0, kFadeS, [this, next = std::string(next), start] { fadeMusicIn(next, start); });
  } else {
    stopChannel();
    currentTrack = std::string(next);
  }
}

void MainAudio::resetMusic() {
  pausePosition = 0;
  // The title theme is not repeated: once it has ended it stays silent.
  if (currentTrack == MusicTheme) return;
  startChannel(currentTrack, 0, kRepeatAfterResume, false);
}

void MainAudio::muteMusic() {
  if (!musicChannel) return;
  musicPlaying = false;
  // The position is read before the stop, and musicPlaying = false above is what lets resumeMusic
  // start the track again.
  pausePosition = static_cast<std::int32_t>(musicChannel->positionMs());
  musicChannel->onComplete = nullptr;
  musicChannel->stop();
}

void MainAudio::resumeMusic() {
  // The musicPlaying test keeps a track that is already running from being started over.
  if (!musicOn() || !musicChannel || currentTrack.empty() || musicPlaying) return;
  // A position past the track's end starts it from the beginning: 95000 ms in a 90000 ms track
  // becomes 0.
  if (pausePosition > trackLength(currentTrack)) pausePosition = 0;
  startChannel(currentTrack, pausePosition, 1, true);
}

// Acts on the music setting as it stands at the call, so the setting must be changed first.
// Turning music off saves the position and keeps currentTrack, and turning it on picks up from
// there.
void MainAudio::switchMusic(Event*) {
  if (musicOn()) {
    if (currentTrack.empty()) return;
    if (pausePosition > trackLength(currentTrack)) pausePosition = 0;
    startChannel(currentTrack, pausePosition, 1, true);
    return;
  }
  if (musicChannel) pausePosition = static_cast<std::int32_t>(musicChannel->positionMs());
  stopChannel();
}

void MainAudio::fadeVolume(double target, double seconds) {
  tweenVolume(target, seconds, [this, target] {
    // Only a fade to 0 ends by stopping the channel; any other target leaves the music running.
    if (target == 0) muteMusic();
  });
}

void MainAudio::resumeVolume() {
  auto* tweens = Tweens::current();
  // A fade-out still under way has to go first, or it could reach 0 and mute the music just
  // resumed.
  if (tweens && volumeTween_) tweens->kill(volumeTween_);
  volumeTween_ = 0;
  resumeMusic();
  // Full volume here, not the usual 0.75: the next track change brings it back down.
  tweenVolume(1, kFadeS);
}

// Lowers the music for a while rather than stopping it. With 1.3 seconds it drops to 0.5 at once,
// and is back at musVol after about 1.7 seconds, the 0.4 second rise included. Without a scheduler
// nothing raises it again from here.
void MainAudio::pauseMusic(double seconds) {
  if (!musicOn()) return;
  auto* tweens = Tweens::current();
  if (tweens && volumeTween_) tweens->kill(volumeTween_);
  volumeTween_ = 0;
  setVolume(kDuckVolume);
  if (auto* scheduler = Scheduler::current()) {
    scheduler->delayedCall(seconds, this, "duck", [this] { tweenVolume(musVol, kDuckBackS); });
  }
}

std::string MainAudio::ambienceOfBoard() const {
  const int board = static_cast<int>(m_.boardID);
  // Boards 1 to 3 map to entries 0 to 2. Any other number falls back to the first ambience.
  return std::string(MusicAmbience[board >= 1 && board <= 3 ? board - 1 : 0]);
}

void MainAudio::playTapSound(Event*) { effect("TapSound", 1, true); }
void MainAudio::playDiceSound(Event*) { effect(oneOf({"Dice1Sound", "Dice2Sound"})); }
void MainAudio::playCardSound(Event*) { effect(oneOf({"SoundCard1", "SoundCard2", "SoundCard3"})); }
void MainAudio::playChestSound(Event*) { effect("SoundChest"); }
void MainAudio::playUnit1Sound(Event*) { effect("SoundSword"); }
void MainAudio::playUnit2Sound(Event*) { effect("SoundBow"); }
void MainAudio::playUnit3Sound(Event*) { effect("SoundAxe"); }
void MainAudio::playBerserkerSound(Event*) { effect(oneOf({"SoundBerserker1", "SoundBerserker2"})); }
void MainAudio::playBerserkerFemaleSound(Event*) {
  effect(oneOf({"SoundBerserkerFemale1", "SoundBerserkerFemale2"}));
}
void MainAudio::playStunSound(Event*) { effect("SoundChains"); }
void MainAudio::playHealSound(Event*) { effect("SoundHeal"); }
void MainAudio::playEnrageSound(Event*) { effect("SoundEnrage"); }
void MainAudio::playMiningSound(Event*) {
  effect(oneOf({"SoundMining1", "SoundMining2", "SoundMining3"}), kMiningVolume);
}
void MainAudio::playMiningSuccessSound(Event*) { effect("SoundMining3", kMiningVolume); }
void MainAudio::playMoney2Sound(Event*) { effect("SoundMoney2"); }

// On the title screen the thunder count chooses the sound, and counts outside 1 to 3 play nothing.
// In battle one of the three is picked at random and played louder. Elsewhere the event is silent.
void MainAudio::playThunderSound(Event*) {
  static constexpr std::string_view kThunder[] = {"SoundThunder1", "SoundThunder2", "SoundThunder3"};
  if (m_.titleScreen) {
    const unsigned n = m_.titleScreen->thunderCount;
    if (n >= 1 && n <= 3) effect(kThunder[n - 1]);
    return;
  }
  if (m_.isBattle) effect(kThunder[ModelServices::cosmetic().pick(3)], kBattleThunderVolume);
}

void MainAudio::playWinSound1() { effect("SoundWin1"); }
void MainAudio::playWinSound2() { effect("SoundWin2"); }
void MainAudio::playDefeatSound1() { effect("SoundDefeat1"); }
void MainAudio::playDefeatSound2() { effect("SoundDefeat1"); }
void MainAudio::playSuccess1Sound() {
  // The music is lowered first, so the effect starts over the quieter track.
  pauseMusic(kSuccessDuckS);
  effect("SoundSuccess1");
}
void MainAudio::playSuccess2Sound() {
  pauseMusic(kSuccessDuckS);
  effect("SoundSuccess2");
}
void MainAudio::playSuccess3Sound() {
  pauseMusic(kSuccessDuckS);
  effect("SoundSuccess1");
}
void MainAudio::playSuccess4Sound() {
  pauseMusic(kSuccessDuckS);
  effect("SoundSuccess2");
}

}  // namespace rf
