#pragma once
// Which shapes the nearer opaque boxes hide wholly, so that they need not be drawn: in rooms cut
// by walls most of the scene lies behind the walls of the room the camera is in, and the
// software rasterizer spends as long rejecting those hidden pixels as drawing the seen ones.
//
// The screen is cut into a coarse grid. Each face of an opaque box turned toward the camera
// marks the cells it covers whole with its farthest depth; a shape is hidden when every cell
// its box can reach is marked nearer than its nearest point. Both steps err on the side of
// drawing, so nothing that shows a single pixel is dropped.
#include <vector>

#include <glm/ext/vector_double4.hpp>
#include <glm/vec4.hpp>

#include "app/window/camera_view.h"
#include "app/window/world_shapes.h"

namespace kelso::window {

class OcclusionGrid {
 public:
  static constexpr int kCols = 80, kRows = 45;

  // The occluders among `shapes`: opaque boxes (see-through ones, faded scenery included, hide
  // nothing).
  OcclusionGrid(const ViewCamera& cam, const std::vector<const WorldShape*>& shapes);

  bool hides(const WorldShape& s) const;

 private:
  // A face by its corners and its plane, both in clip space.
  void addFace(const glm::vec4 corners[4], const glm::dvec4& plane);

  ViewCamera cam_;
  float cellW_, cellH_;
  std::vector<float> depth_;  // per cell, the nearest covering face's farthest depth (NDC z)
};

// The shapes to draw, in the order given: those in view that the opaque boxes among them in view
// do not hide wholly.
std::vector<const WorldShape*> shapesToDraw(const ViewCamera& cam, std::vector<const WorldShape*> shapes);

}  // namespace kelso::window
