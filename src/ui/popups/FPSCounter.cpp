#include "ui/popups/FPSCounter.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"

namespace rf {
namespace {

// The process's resident memory in bytes, or 0 where it cannot be read.
unsigned long long memoryInUse() {
  std::ifstream statm("/proc/self/statm");
  unsigned long long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4096ULL;
}

std::shared_ptr<TextField> line(const char* text, Rgb color, bool background, Rgb) {
  TextFormat format;
  format.size = FPSCounter::kTextSize;
  format.color = color;
  auto field = std::make_shared<TextField>(text, format);
  field->setMouseEnabled(false);
  (void)background;  // the text boxes of the engine have no background of their own
  return field;
}

}  // namespace

FPSCounter::FPSCounter(int x, int y, bool debug, Rgb textColor, bool background, Rgb backgroundColor) {
  setPosition(x, y);
  setMouseEnabled(false);
  setMouseChildren(false);
  if (debug) {
    rateLine_ = line("--- fps", textColor, background, backgroundColor);
    memoryLine_ = line("Memory: ---", textColor, background, backgroundColor);
    memoryLine_->setY(kMemoryLineY);
    addChild(rateLine_);
    addChild(memoryLine_);
  }
  if (auto* s = Scheduler::current()) {
    last_ = s->now();
    // It counts the frames that run and makes none, so a still screen still sleeps.
    s->watchFrames(this, "count", [this, s] { frame(s->now()); });
  }
}

void FPSCounter::frame(double nowMs) {
  ++frames_;
  const double elapsed = nowMs - last_;
  if (elapsed < kMeasureMs) return;
  rate_ = frames_ / elapsed * 1000;
  ++totalTicks_;
  if (rateLine_) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f fps", rate_);
    rateLine_->setText(text);
    memoryLine_->setText("Memory: " + std::to_string(memoryInUse()));
  }
  frames_ = 0;
  last_ = nowMs;
}

}  // namespace rf
