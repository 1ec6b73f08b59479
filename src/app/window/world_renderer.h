#pragma once
// Draws the world shapes flat-shaded under one directional light, seen from the camera object.
#include <vector>

#include "app/window/gl_shader.h"
#include "app/window/meshes.h"
#include "app/window/world_shapes.h"

namespace kelso {
class Engine;
}

namespace kelso::window {

struct CameraPose {
  Vec3 position{0, 10, -10};
  Quat rotation = Quat::euler(40, 0, 0);
};

// The pose of "Dep-2cam", or a default view when the scene has no camera.
CameraPose sceneCamera(Engine& engine);

class WorldRenderer {
 public:
  explicit WorldRenderer(const MeshSet& meshes);
  void draw(const std::vector<WorldShape>& shapes, const CameraPose& cam, int width, int height);

 private:
  const MeshSet& meshes_;
  GlProgram program_;
  GLint uMvp_, uModel_, uEye_, uColor_;
};

}  // namespace kelso::window
