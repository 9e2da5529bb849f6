#pragma once
// What one frame draws: a flat list of commands in painting order, built by the engine from the
// visible display list, already culled to the stage. Coordinates are stage units; the renderer
// maps the stage rectangle onto its target.
//
// Colour rule for textured quads (premultiplied texel s, colour transform k):
//   out.rgb = (s.rgb * k.mul.rgb + k.add.rgb * s.a) * k.alphaMul,  out.a = s.a * k.alphaMul,
// then "over" blending with premultiplied alpha. Triangles carry final premultiplied colours.
//
// Masks nest: BeginMask starts the mask's own drawing (not shown; its coverage is what it would
// paint), EndMaskContent ends it, and the commands up to the matching EndMask are clipped to the
// intersection of all open masks. EndMask names its BeginMask so a stencil renderer can replay
// the mask's commands to take it off again.
#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"

namespace rf {

class Image;

enum class RenderOp : std::uint8_t { Quad, Triangles, BeginMask, EndMaskContent, EndMask };

struct Vertex {
  float x, y;        // stage units
  float r, g, b, a;  // premultiplied, 0..1
};

struct RenderCommand {
  RenderOp op = RenderOp::Quad;
  bool smooth = true;            // bilinear sampling; false for pixel-exact pictures
  const Image* image = nullptr;  // Quad
  Matrix transform;              // Quad: local units to stage units
  Rect dst;                      // Quad: local units
  Rect src;                      // Quad: image pixels
  ColorTransform color;          // Quad
  std::uint32_t first = 0;       // Triangles: first vertex; EndMask: index of its BeginMask
  std::uint32_t count = 0;       // Triangles: vertex count (a multiple of 3)
};

struct RenderList {
  Rect viewport{0, 0, 1280, 720};
  std::vector<RenderCommand> commands;
  std::vector<Vertex> vertices;
  std::vector<std::uint64_t> releasedTextures;  // images gone since the last list; free their textures

  void clear() {
    commands.clear();
    vertices.clear();
    releasedTextures.clear();
  }
};

}  // namespace rf
