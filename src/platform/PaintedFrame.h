#pragma once
// What the window shows: a copy of the last render list painted on it, with the version of every
// picture it drew. A stage marks itself changed whenever anything on it changes, even what lies
// off the stage or under something opaque the same way; a list equal to the painted one would
// paint the same pixels, so the loop leaves the window as it is.
#include <cstdint>
#include <vector>

#include "engine/render/RenderList.h"

namespace rf {

class PaintedFrame {
 public:
  // True when `list` paints what the window already shows.
  bool shows(const RenderList& list) const;
  void painted(const RenderList& list);
  // The window's pixels are gone (resized, exposed): the next list is painted whatever it holds.
  void forget() { valid_ = false; }

 private:
  struct Picture {
    std::uint64_t id = 0, version = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
  };

  bool valid_ = false;
  Rect viewport_;
  std::vector<RenderCommand> commands_;
  std::vector<Vertex> vertices_;
  std::vector<Picture> pictures_;
};

}  // namespace rf
