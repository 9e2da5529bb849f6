#pragma once
// The drawing backend a platform fills in. It keeps a texture per Image (by textureId, uploaded
// again when the image's version changes) and paints a RenderList onto its target.
#include "engine/render/RenderList.h"

namespace rf {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Paints the list over a cleared target. Textures named in releasedTextures can be freed.
  virtual void render(const RenderList& list) = 0;
};

}  // namespace rf
