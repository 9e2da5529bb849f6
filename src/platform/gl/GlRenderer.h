#pragma once
// Paints the engine's render lists with OpenGL 3.3: premultiplied "over" blending, colour
// transforms (tints) in the shader, masks of any shape through the stencil buffer. Quads are
// batched into one vertex buffer, one texture a draw call; buffers keep their capacity, so a
// steady frame allocates nothing. Needs a current context with an 8-bit stencil.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/services/PixelImage.h"
#include "platform/Letterbox.h"
#include "platform/gl/GlFunctions.h"

namespace rf {

class GlRenderer final : public Renderer {
 public:
  // Null, with the reason, when the context cannot run the renderer.
  static std::unique_ptr<GlRenderer> create(std::string& error);
  ~GlRenderer() override;

  // Where the stage goes in the window's framebuffer.
  void setTarget(int drawableWidth, int drawableHeight);
  const Letterbox& letterbox() const { return box_; }

  void render(const RenderList& list) override;
  // Paints the list into an off-screen image of the given size and reads it back.
  bool renderToImage(const RenderList& list, int width, int height, PixelImage& out, std::string& error);

  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    int uploads = 0;
    double driverMs = 0;  // this thread's CPU time inside the driver's buffer and draw calls
  };
  const Stats& lastFrame() const { return stats_; }
  int textureCount() const { return static_cast<int>(textures_.size()); }

  // One: a software rasteriser runs every branch of a choice among samplers for every pixel,
  // so a shader that picked one of 16 textures painted nearly ten times slower than one with one.
  static constexpr int kUnits = 1;
  // Textures freed in one frame, in bytes, after which the heap's free pages are handed back.
  static constexpr std::size_t kReturnPagesAfter = 8u << 20;

 private:
  struct GpuVertex {
    float x, y, u, v;
    float mr, mg, mb, ma;  // colour multipliers and alpha; for shapes, the final colour
    float ar, ag, ab;      // colour offsets
    float unit;            // texture unit, or -1 for a plain colour
  };
  struct Texture {
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };

  GlRenderer() = default;
  bool init(std::string& error);
  void paint(const RenderList& list, int x, int y, int width, int height, bool flipY);
  void draw(const RenderList& list, std::size_t from, std::size_t to, bool replayingMask);
  void addQuad(const RenderCommand& c);
  void addTriangles(const RenderList& list, const RenderCommand& c);
  int unitFor(const Image& image, bool smooth);
  Texture& texture(const Image& image);
  void flush();
  void setMaskPass(bool on);
  std::size_t endOfMaskContent(const RenderList& list, std::size_t begin) const;

  gl::Functions gl_;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, samplers_[2] = {0, 0};
  GLint uView_ = -1, uMaskPass_ = -1;
  std::size_t vboCapacity_ = 0, iboQuads_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<GLuint> indices_;
  std::unordered_map<std::uint64_t, Texture> textures_;
  std::uint64_t boundKeys_[kUnits] = {};
  int boundCount_ = 0;
  int stencilDepth_ = 0;
  Letterbox box_;
  int drawableWidth_ = 1280, drawableHeight_ = 720;
  Rect view_;
  Stats stats_;
};

}  // namespace rf
