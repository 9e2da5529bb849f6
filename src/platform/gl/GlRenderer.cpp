/*
 * Turns a render list into as few GL draw calls as its order allows. Both ways in, to the window
 * and to an off-screen image, go through paint, which sets the GL state and has draw walk the
 * commands. Quads and triangles only gather in vertices_ and indices_; flush uploads and draws
 * them. Queued shapes are drawn with whatever state is set at the time of the flush, so a flush
 * has to come before any change of texture, stencil rule, colour mask or mask uniform. Textures
 * live in a cache keyed by the image's id and are uploaded again when its version changes.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "engine/display/Image.h"
#include "platform/DriverAllocations.h"
#include "platform/HeapSettings.h"

namespace rf {

namespace {

// The unit travels as a float in the last attribute and is passed on flat, so it reaches the
// fragment shader as a whole number without interpolation. The layout locations must match the
// attribute numbers set up in init.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aMul;
layout(location = 2) in vec4 aAddUnit;
uniform vec4 uView;  // stage to clip space: scale x, scale y, offset x, offset y
out vec2 vUv;
out vec4 vMul;
out vec3 vAdd;
flat out int vUnit;
void main() {
  gl_Position = vec4(aPosUv.xy * uView.xy + uView.zw, 0.0, 1.0);
  vUv = aPosUv.zw;
  vMul = aMul;
  vAdd = aAddUnit.xyz;
  vUnit = int(aAddUnit.w);
}
)";

// Texels are premultiplied. out.rgb = (s.rgb * mul.rgb + add.rgb * s.a) * alpha; out.a = s.a * alpha.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vMul;
in vec3 vAdd;
flat in int vUnit;
uniform sampler2D uTex;
uniform int uMaskPass;
out vec4 outColor;
void main() {
  vec4 c;
  if (vUnit < 0) {
    c = vMul;
  } else {
    vec4 s = texture(uTex, vUv);
    float a = s.a * vMul.a;
    c = vec4(min((s.rgb * vMul.rgb + vAdd * s.a) * vMul.a, vec3(a)), a);
  }
  // A mask covers where it paints anything at all.
  if (uMaskPass != 0 && c.a < 0.5 / 255.0) discard;
  outColor = c;
}
)";

constexpr std::size_t kInitialQuads = 4096;

// CPU time of this thread, to tell the driver's share of a frame from the renderer's own.
double threadCpuMs() {
  // Whole seconds and nanoseconds are joined into milliseconds: 2 s and 500000 ns give 2000.5.
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Returns 0 on failure, which GL never gives out as a shader's name, with the compiler's log in
// `error`, cut to fit the buffer. On success the caller owns the shader.
GLuint compile(gl::Functions& gl, GLenum kind, const char* source, std::string& error) {
  GLuint s = gl.CreateShader(kind);
  gl.ShaderSource(s, 1, &source, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    gl.DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// On failure the half-built renderer is destroyed here, so the destructor has to cope with an init
// that stopped at any step.
std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!r->init(error)) return nullptr;
  return r;
}

bool GlRenderer::init(std::string& error) {
  DriverAllocations driver;
  const char* missing = nullptr;
  if (!gl_.load(missing)) {
    error = std::string("OpenGL lacks ") + missing;
    return false;
  }
  GLuint vs = compile(gl_, GL_VERTEX_SHADER, kVertexShader, error);
  // The fragment shader is not tried after a failed vertex shader, so `error` keeps the first
  // reason.
  GLuint fs = vs ? compile(gl_, GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  if (!vs || !fs) return false;
  program_ = gl_.CreateProgram();
  gl_.AttachShader(program_, vs);
  gl_.AttachShader(program_, fs);
  gl_.LinkProgram(program_);
  // Deleting an attached shader only marks it; GL frees it together with the program.
  gl_.DeleteShader(vs);
  gl_.DeleteShader(fs);
  GLint linked = 0;
  gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = {};
    gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader program: ") + log;
    return false;
  }
  gl_.UseProgram(program_);
  uView_ = gl_.GetUniformLocation(program_, "uView");
  uMaskPass_ = gl_.GetUniformLocation(program_, "uMaskPass");
  // A sampler uniform holds a unit number, not a texture name. Unit 0 is where unitFor binds the
  // batch's picture.
  gl_.Uniform1i(gl_.GetUniformLocation(program_, "uTex"), 0);
  gl_.Uniform1i(uMaskPass_, 0);

  gl_.GenVertexArrays(1, &vao_);
  // The vertex array must be bound before the index buffer and the attributes, because it records
  // both. The GL_ARRAY_BUFFER binding is not part of it: flush relies on vbo_ staying bound from
  // here on.
  gl_.BindVertexArray(vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.GenBuffers(1, &ibo_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  gl_.EnableVertexAttribArray(0);
  // Three attributes of four floats cover a GpuVertex: position and texture coordinates,
  // multipliers, then offsets with the unit. The pointer argument is a byte offset into the bound
  // buffer, so a change to the struct's fields must be matched here.
  gl_.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, mr)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, ar)));

  gl_.GenSamplers(2, samplers_);
  for (int i = 0; i < 2; ++i) {
    // Sampler 0 takes the nearest texel and sampler 1 blends neighbours; unitFor picks by the same
    // index. Filtering sits in samplers so that one texture can be drawn both ways.
    GLint filter = i ? GL_LINEAR : GL_NEAREST;
    gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
    gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
    gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // A quad takes four vertices and six indices, so this makes room for 16384 and 24576 before the
  // vectors first have to grow.
  vertices_.reserve(kInitialQuads * 4);
  indices_.reserve(kInitialQuads * 6);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  return gl_.GetError() == GL_NO_ERROR || (error = "OpenGL set-up failed", false);
}

GlRenderer::~GlRenderer() {
  // Without a program, init stopped before it made any lasting object, and the GL pointers may
  // still be null. After a later failure the names not yet made are 0, which GL's delete calls
  // ignore. The context must still be current here.
  if (!program_) return;
  for (auto& [id, t] : textures_) gl_.DeleteTextures(1, &t.id);
  gl_.DeleteSamplers(2, samplers_);
  gl_.DeleteBuffers(1, &vbo_);
  gl_.DeleteBuffers(1, &ibo_);
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteProgram(program_);
}

void GlRenderer::setTarget(int drawableWidth, int drawableHeight) {
  // A minimised window may report a size of 0; at least one pixel keeps the fit from working with
  // nothing.
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
  box_ = Letterbox::fit(drawableWidth_, drawableHeight_);
}

void GlRenderer::render(const RenderList& list) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  // The bars around the stage.
  gl_.Disable(GL_SCISSOR_TEST);
  // A clear ignores the viewport but obeys the scissor box, so the scissor test has to be off for
  // the whole window to turn black.
  gl_.Viewport(0, 0, drawableWidth_, drawableHeight_);
  gl_.ClearColor(0, 0, 0, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
  // GL counts rows from the bottom.
  int y = drawableHeight_ - static_cast<int>(box_.offsetY) - box_.viewportHeight;
  // With a drawable 801 high, an offset of 40 from the top and a viewport 720 high, y is 801 - 40
  // - 720 = 41 rows from the bottom.
  paint(list, static_cast<int>(box_.offsetX), y, box_.viewportWidth, box_.viewportHeight, false);
}

bool GlRenderer::renderToImage(const RenderList& list, int width, int height, PixelImage& out,
                               std::string& error) {
  GLuint fbo = 0, colour = 0, stencil = 0;
  gl_.GenFramebuffers(1, &fbo);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl_.GenRenderbuffers(1, &colour);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, colour);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  gl_.GenRenderbuffers(1, &stencil);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, stencil);
  // The masks need a stencil buffer off screen as well; it comes here in the combined depth and
  // stencil format, though depth is not used.
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  bool ok = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok) {
    paint(list, 0, 0, width, height, true);
    out.width = width;
    out.height = height;
    // The cast comes first so that the product is worked out in size_t rather than int. 1280 by
    // 720 takes 3686400 bytes.
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL holds an error until it is asked for, so this also catches one raised while painting, not
    // just by the read.
    ok = gl_.GetError() == GL_NO_ERROR;
  }
  if (!ok) error = "off-screen drawing failed";
  // Success and failure both come through here, so the window's framebuffer is bound again and the
  // temporary objects go either way.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.DeleteRenderbuffers(1, &colour);
  gl_.DeleteRenderbuffers(1, &stencil);
  gl_.DeleteFramebuffers(1, &fbo);
  return ok;
}

void GlRenderer::paint(const RenderList& list, int x, int y, int width, int height, bool flipY) {
  // The figures cover one call of paint, so an off-screen image replaces those of the last window
  // frame.
  stats_ = {};
  std::size_t freedBytes = 0;
  for (std::uint64_t id : list.releasedTextures) {
    auto it = textures_.find(id);
    // An id without a texture here, such as a picture that was never drawn, is simply passed over.
    if (it == textures_.end()) continue;
    // Counted at four bytes a texel: one 2048 by 1024 picture makes 8388608 bytes, which just
    // reaches kReturnPagesAfter.
    freedBytes +=
        static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4;
    gl_.DeleteTextures(1, &it->second.id);
    textures_.erase(it);
  }
  // A screen's pictures gone at once: what the driver and the game freed goes back to the system.
  if (freedBytes >= kReturnPagesAfter) returnFreePages();
  gl_.Viewport(x, y, width, height);
  // The scissor box keeps the clear below inside the stage and cuts off shapes that reach past it,
  // so the bars stay black.
  gl_.Scissor(x, y, width, height);
  gl_.Enable(GL_SCISSOR_TEST);
  gl_.ClearColor(0, 0, 0, 1);
  gl_.ClearStencil(0);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gl_.Enable(GL_BLEND);
  // The source is not multiplied by its alpha again, as it already carries it: half-transparent
  // red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
  gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.Enable(GL_STENCIL_TEST);
  // A pixel's stencil value counts the open masks that cover it. Drawing passes where that count
  // equals stencilDepth_, which starts at 0, so without masks the whole stage passes.
  gl_.StencilFunc(GL_EQUAL, 0, 0xFF);
  gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.UseProgram(program_);
  gl_.BindVertexArray(vao_);
  gl_.Uniform1i(uMaskPass_, 0);

  // Stage units to clip space; an image read back comes bottom row first, so it draws upside
  // down to come out upright.
  view_ = list.viewport;
  // The lower bound avoids a division by zero for an empty viewport. With x 0 and width 1280 the
  // scale is 2/1280 and the offset -1, so 0 lands on -1 and 1280 on 1.
  float sx = static_cast<float>(2.0 / std::max(1e-9, view_.width));
  float sy = static_cast<float>(2.0 / std::max(1e-9, view_.height));
  float ox = static_cast<float>(-1.0 - view_.x * sx);
  if (flipY)
    gl_.Uniform4f(uView_, sx, sy, ox, static_cast<float>(-1.0 - view_.y * sy));
  else
    gl_.Uniform4f(uView_, sx, -sy, ox, static_cast<float>(1.0 + view_.y * sy));

  // No unit counts as bound at the start, so the first quad binds its texture whatever was left
  // there before.
  stencilDepth_ = 0;
  boundCount_ = 0;
  draw(list, 0, list.commands.size(), false);
  // Draws the last batch, which no later command would push out; it must run before the stencil
  // and scissor tests go off.
  flush();
  gl_.Disable(GL_STENCIL_TEST);
  gl_.Disable(GL_SCISSOR_TEST);
}

// Finds the EndMaskContent that belongs to the BeginMask at `begin`, or the list's size if there
// is none. With BeginMask at 3 and 5 and EndMaskContent at 7 and 9, the one at 7 brings the depth
// from 1 back to 0 and the one at 9 is returned for 3.
std::size_t GlRenderer::endOfMaskContent(const RenderList& list, std::size_t begin) const {
  int depth = 0;
  for (std::size_t i = begin + 1; i < list.commands.size(); ++i) {
    RenderOp op = list.commands[i].op;
    if (op == RenderOp::BeginMask) ++depth;
    if (op == RenderOp::EndMaskContent && depth-- == 0) return i;
  }
  return list.commands.size();
}

// Takes effect for queued shapes too, so flush first. The program must be in use.
void GlRenderer::setMaskPass(bool on) { gl_.Uniform1i(uMaskPass_, on ? 1 : 0); }

// Carries out the commands from `from` up to but not including `to`. When replaying a mask, only
// shapes count: the mask commands are skipped, so the stencil state set by the caller holds for
// the whole range.
void GlRenderer::draw(const RenderList& list, std::size_t from, std::size_t to, bool replayingMask) {
  for (std::size_t i = from; i < to; ++i) {
    const RenderCommand& c = list.commands[i];
    switch (c.op) {
      case RenderOp::Quad:
        addQuad(c);
        break;
      case RenderOp::Triangles:
        addTriangles(list, c);
        break;
      case RenderOp::BeginMask:
        if (replayingMask) break;  // a mask inside a mask's own drawing: its outline counts whole
        // The mask's drawing raises the stencil where it paints, inside the masks already open.
        flush();
        gl_.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        gl_.StencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
        // A pixel goes up once however many shapes of the mask overlap there: at depth 0 the first
        // raises it to 1, and the next no longer finds 0.
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        setMaskPass(true);
        break;
      case RenderOp::EndMaskContent:
        if (replayingMask) break;
        flush();
        // From here on, only pixels the mask raised match the new depth, so what follows is
        // clipped to it.
        ++stencilDepth_;
        gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl_.StencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        setMaskPass(false);
        break;
      case RenderOp::EndMask: {
        if (replayingMask) break;
        // Takes the mask off again by drawing it once more, lowering the stencil.
        flush();
        // For this command `first` is the index of the mask's BeginMask, not of a vertex.
        std::size_t begin = c.first;
        std::size_t end = endOfMaskContent(list, begin);
        gl_.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        gl_.StencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
        // The mirror of the raising pass: a covered pixel drops by one at the first shape and then
        // fails the test, so overlaps do not lower it twice.
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        setMaskPass(true);
        draw(list, begin + 1, end, true);
        // The replayed shapes must be drawn while the lowering rule still holds, before the depth
        // and the state are put back.
        flush();
        --stencilDepth_;
        gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl_.StencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        setMaskPass(false);
        break;
      }
    }
  }
}

GlRenderer::Texture& GlRenderer::texture(const Image& image) {
  // Makes an empty entry for an id not seen before; its texture name of 0 marks it as not
  // uploaded. The reference stays valid when the map grows, until the entry is erased.
  Texture& t = textures_[image.textureId()];
  if (t.id && t.version == image.version()) {
    // A picture read back on the CPU since its upload lets its pixels go again.
    image.releasePixels();
    return t;
  }
  // New storage is needed for a first upload or a changed size; otherwise the texels are
  // overwritten in place.
  bool fresh = !t.id || t.width != image.width() || t.height != image.height();
  if (!t.id) gl_.GenTextures(1, &t.id);
  // Uploads go through a unit no batch samples, so they never unbind a texture in use.
  gl_.ActiveTexture(GL_TEXTURE0 + kUnits);
  gl_.BindTexture(GL_TEXTURE_2D, t.id);
  if (fresh) {
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.data());
    // Only level 0 is ever filled, so the texture is told that it has no smaller levels.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  } else {
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      image.data());
  }
  t.version = image.version();
  t.width = image.width();
  t.height = image.height();
  ++stats_.uploads;
  // The driver holds its copy now; a picture that can be read again from its file need not.
  image.releasePixels();
  return t;
}

int GlRenderer::unitFor(const Image& image, bool smooth) {
  // Filtering belongs to the unit's sampler, so it is part of the key: picture 7 gives 14 plain
  // and 15 smooth, and switching between them takes a new binding.
  std::uint64_t key = image.textureId() * 2 + (smooth ? 1 : 0);
  for (int i = 0; i < boundCount_; ++i) {
    if (boundKeys_[i] == key) return i;
  }
  // With no unit free, the queued shapes are drawn before their texture is replaced. The flush
  // also sets boundCount_ to 0, so units are given out from 0 again.
  if (boundCount_ == kUnits) flush();
  Texture& t = texture(image);
  int unit = boundCount_++;
  // Must follow the call to texture, which may leave another unit active after an upload.
  gl_.ActiveTexture(GL_TEXTURE0 + unit);
  gl_.BindTexture(GL_TEXTURE_2D, t.id);
  gl_.BindSampler(unit, samplers_[smooth ? 1 : 0]);
  boundKeys_[unit] = key;
  return unit;
}

void GlRenderer::addQuad(const RenderCommand& c) {
  // Besides having nothing to show, an empty picture would make the divisions by its size below
  // fail.
  if (!c.image || c.image->width() <= 0 || c.image->height() <= 0) return;
  const Image& img = *c.image;
  // This has to come before `base` is taken: unitFor may flush, which empties vertices_, and
  // indices counted earlier would point at the wrong vertices.
  float unit = static_cast<float>(unitFor(img, c.smooth));
  const Matrix& m = c.transform;
  const double iw = img.width(), ih = img.height();
  const Point corners[4] = {{c.dst.x, c.dst.y},
                            {c.dst.right(), c.dst.y},
                            {c.dst.right(), c.dst.bottom()},
                            {c.dst.x, c.dst.bottom()}};
  // Source edges in pixels become fractions of the picture: 16 and 48 in one 64 wide give 0.25 and
  // 0.75.
  const float us[4] = {static_cast<float>(c.src.x / iw), static_cast<float>(c.src.right() / iw),
                       static_cast<float>(c.src.right() / iw), static_cast<float>(c.src.x / iw)};
  const float vs[4] = {static_cast<float>(c.src.y / ih), static_cast<float>(c.src.y / ih),
                       static_cast<float>(c.src.bottom() / ih), static_cast<float>(c.src.bottom() / ih)};
  const ColorTransform& k = c.color;
  auto base = static_cast<GLuint>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    vertices_.push_back(
        {static_cast<float>(p.x), static_cast<float>(p.y), us[i], vs[i], static_cast<float>(k.redMul),
         static_cast<float>(k.greenMul), static_cast<float>(k.blueMul), static_cast<float>(k.alphaMul),
         static_cast<float>(k.redAdd), static_cast<float>(k.greenAdd), static_cast<float>(k.blueAdd), unit});
  }
  // Two triangles share the diagonal from corner 0 to corner 2; with base 8 the indices are 8, 9,
  // 10, 8, 10, 11.
  for (GLuint i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  ++stats_.quads;
}

void GlRenderer::addTriangles(const RenderList& list, const RenderCommand& c) {
  // A range that runs past the list is cut short: with 9 vertices, first 6 and count 6 draw 6, 7
  // and 8.
  std::size_t end = std::min<std::size_t>(list.vertices.size(), std::size_t{c.first} + c.count);
  for (std::size_t i = c.first; i < end; ++i) {
    const Vertex& v = list.vertices[i];
    indices_.push_back(static_cast<GLuint>(vertices_.size()));
    // Unit -1 makes the shader take the vertex colour as it is, so it must already be
    // premultiplied. No texture is needed, so triangles join the current batch without a flush.
    vertices_.push_back({v.x, v.y, 0, 0, v.r, v.g, v.b, v.a, 0, 0, 0, -1});
  }
}

void GlRenderer::flush() {
  if (!indices_.empty()) {
    double start = threadCpuMs();
    DriverAllocations driver;  // the driver compiles shader variants as it first meets them
    std::size_t vbytes = vertices_.size() * sizeof(GpuVertex);
    std::size_t ibytes = indices_.size() * sizeof(GLuint);
    // Storage grows only; rewriting it in place costs no allocation a frame.
    if (vbytes > vboCapacity_) {
      // At least doubling keeps reallocations rare: from 1000 bytes, a need of 1100 gives 2000 and
      // a need of 2500 gives 2500. The old contents are lost, which is fine as the whole batch is
      // written below.
      vboCapacity_ = std::max(vbytes, vboCapacity_ * 2);
      gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    // Despite its name, iboQuads_ holds the index buffer's size in bytes.
    if (ibytes > iboQuads_) {
      iboQuads_ = std::max(ibytes, iboQuads_ * 2);
      gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboQuads_), nullptr, GL_STREAM_DRAW);
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
    gl_.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.driverMs += threadCpuMs() - start;
  }
  // Clearing keeps the vectors' memory for the next batch. The units are given up even when
  // nothing was drawn, so the next quad binds its texture afresh.
  vertices_.clear();
  indices_.clear();
  boundCount_ = 0;
}

}  // namespace rf
