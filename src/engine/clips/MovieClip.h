#pragma once
// A designed clip: a sprite whose children and frames come from a symbol of the clip library.
// Named children are made once and keep their identity across frames; a child outside its
// frames is only taken off the list. Frame numbers count from 1 and clamp to the clip's range;
// an unknown label throws ClipError. A playing clip steps at its own frame rate by clock time.
// Frame scripts and the symbol's frame events run whenever a frame is entered.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/ClipSymbol.h"
#include "engine/display/Sprite.h"

namespace rf {

class MovieClip : public Sprite {
 public:
  // An empty clip of one frame, or (when the library is making a registered class) that symbol.
  MovieClip();
  // Built from the named symbol of the current library.
  explicit MovieClip(std::string_view symbol);
  explicit MovieClip(std::shared_ptr<const ClipSymbol> symbol);
  ~MovieClip() override;

  const std::string& symbolName() const;
  double fps() const { return symbol_->fps; }
  int currentFrame() const { return current_; }
  int totalFrames() const { return symbol_->frames; }
  // The label of the current frame or the last labelled frame before it; empty if none.
  std::string currentLabel() const;
  const std::vector<std::pair<std::string, int>>& labels() const { return symbol_->labels; }
  bool hasLabel(std::string_view label) const;
  int frameOf(std::string_view label) const;  // throws ClipError

  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  // Runs on entering `frame` (replacing an earlier script for it).
  void addFrameScript(int frame, std::function<void()> script);

  // The designed settings of this placed clip ("params" in its parent's data). The library calls
  // configure() once they are set, after the clip is made and placed; classes override it to read them.
  const ClipParams& params() const { return params_; }
  std::string param(std::string_view name, std::string_view fallback = {}) const;
  void setParams(ClipParams params);
  virtual void configure() {}

 private:
  void build(std::shared_ptr<const ClipSymbol> symbol);
  void showFrame(int frame, bool force);
  std::size_t designedIndex(std::string_view name) const;  // of the first child so named
  const std::shared_ptr<DisplayObject>& designed(std::size_t i);
  void tick();

  std::shared_ptr<const ClipSymbol> symbol_;
  std::vector<std::shared_ptr<DisplayObject>> designed_;  // one per child of the symbol, once made
  std::vector<bool> timelineRemoved_;                     // taken off by the timeline (not by code)
  std::map<int, std::function<void()>> scripts_;
  ClipParams params_;
  int current_ = 0;
  bool playing_ = false;
  double carry_ = 0;  // ms towards the next frame
};

}  // namespace rf
