#pragma once
// Hears what the intro video's stream reports about the video: its metadata and cue points are
// logged, its XMP data announces PLAY_VIDEO (which nothing hears).
#include <string>

#include "core/Events.h"

namespace rf {

class CustomClient : public EventDispatcher {
 public:
  struct MetaData {
    double duration = 0, width = 0, height = 0, framerate = 0;
  };
  struct CuePoint {
    double time = 0;
    std::string name, type;
  };

  void onMetaData(const MetaData& info);
  void onCuePoint(const CuePoint& info);
  void onXMPData();
  void onPlayStatus() {}
};

}  // namespace rf
