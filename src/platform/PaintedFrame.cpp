/*
 * Decides whether a render list would draw what the window already shows. painted() takes a copy
 * of the list just drawn, and shows() compares a later list with that copy, cheapest checks first.
 * Nothing matches until painted() has run, nor after forget() until it runs again.
 */
#include "platform/PaintedFrame.h"

#include <algorithm>

#include "engine/display/Image.h"

namespace rf {

namespace {

// The picture is compared by its identity and version, not its address, which a new picture
// may take over.
bool sameCommand(const RenderCommand& a, const RenderCommand& b) {
  // Only whether there is an image is compared here; shows() settles which picture it is.
  return a.op == b.op && a.smooth == b.smooth && (a.image == nullptr) == (b.image == nullptr) &&
         a.transform == b.transform && a.dst == b.dst && a.src == b.src && a.color == b.color && a.first == b.first &&
         a.count == b.count;
}

bool sameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool PaintedFrame::shows(const RenderList& list) const {
  if (!valid_ || !list.releasedTextures.empty() || !(list.viewport == viewport_)) return false;
  if (!std::equal(list.commands.begin(), list.commands.end(), commands_.begin(), commands_.end(), sameCommand))
    return false;
  if (!std::equal(list.vertices.begin(), list.vertices.end(), vertices_.begin(), vertices_.end(), sameVertex))
    return false;
  // The nth command with an image must match the nth recorded picture, so a redrawn texture with a
  // higher version counts as a change.
  std::size_t next = 0;
  for (const auto& c : list.commands) {
    if (!c.image) continue;
    if (next == pictures_.size() || !(pictures_[next] == Picture{c.image->textureId(), c.image->version()}))
      return false;
    ++next;
  }
  return next == pictures_.size();
}

void PaintedFrame::painted(const RenderList& list) {
  valid_ = true;
  viewport_ = list.viewport;
  commands_.assign(list.commands.begin(), list.commands.end());
  vertices_.assign(list.vertices.begin(), list.vertices.end());
  pictures_.clear();
  for (const auto& c : list.commands) {
    if (c.image) pictures_.push_back({c.image->textureId(), c.image->version()});
  }
}

}  // namespace rf
