#pragma once
// Draws the world shapes lit by the sun and the sky, fogged with distance, from the camera
// object: opaque shapes first, then see-through ones far to near without writing depth, so
// that every layer of glass, light and shadow blends once. Scenery between the camera and the
// swordsman is faded, so that he is always seen.
#include <vector>

#include "app/window/camera_view.h"
#include "app/window/gl_shader.h"
#include "app/window/meshes.h"
#include "app/window/world_shapes.h"

namespace kelso::window {

class WorldRenderer {
 public:
  explicit WorldRenderer(const MeshSet& meshes);
  void draw(const std::vector<WorldShape>& shapes, const ViewCamera& cam);

 private:
  // Where a surface program's uniforms are.
  struct SurfaceUniforms {
    explicit SurfaceUniforms(const GlProgram& program);
    GLint mvp, model, normal, eye, color, flash, sky, fog;
  };
  void drawShape(const WorldShape& s, const glm::mat4& viewProj);

  const MeshSet& meshes_;
  ProgramVariants<SurfaceUniforms> surfaces_;  // by kModeLit ... kModeShadow
};

}  // namespace kelso::window
