#include "app/window/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_double4x4.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "app/window/gl_math.h"

namespace kelso::window {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// A shape must lie this much deeper (NDC) than the cover, so that rounding never hides a shape
// flush with a wall: about 0.04 units at 50 units away.
constexpr float kDepthMargin = 1e-5f;
constexpr int kMaxPolygon = 8;  // a quad clipped by one plane has at most 5 corners

struct ScreenCorner {
  float x, y, z;
};

// A clip-space point on the screen, in pixels from the top left, with its depth (NDC z).
ScreenCorner toScreen(const glm::vec4& c, const ViewCamera& cam) {
  return {(c.x / c.w * 0.5f + 0.5f) * static_cast<float>(cam.width), (0.5f - c.y / c.w * 0.5f) * static_cast<float>(cam.height), c.z / c.w};
}

// A cell number in [0, last], from a float that may lie far beyond the screen.
int cellIndex(float f, int last) {
  return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(last)));
}

bool occluder(const WorldShape& s) {
  return s.mesh == MeshKind::Box && !s.blended() && s.scale.x > 0 && s.scale.y > 0 && s.scale.z > 0;
}

}  // namespace

OcclusionGrid::OcclusionGrid(const ViewCamera& cam, const std::vector<const WorldShape*>& shapes)
    : cam_(cam),
      cellW_(static_cast<float>(cam.width) / kCols),
      cellH_(static_cast<float>(cam.height) / kRows),
      depth_(static_cast<size_t>(kCols * kRows), kUnbounded) {
  for (const WorldShape* s : shapes) {
    if (!occluder(*s)) continue;
    const glm::mat4 model = modelMatrix(s->position, s->rotation, s->scale);
    const glm::mat4 mvp = cam.viewProj * model;
    // Planes go to clip space by the inverse transpose; in double, as the projection's depth
    // range makes the matrix far from balanced.
    const glm::dmat4 toPlanes = glm::transpose(glm::inverse(glm::dmat4(mvp)));
    // A face is turned toward the camera when the eye, in the box's own unit frame, lies
    // beyond its plane; from inside the box no face is.
    const glm::vec4 eye = glm::inverse(model) * glm::vec4(toGl(cam.eye), 1);
    for (int axis = 0; axis < 3; ++axis)
      for (int side = 0; side < 2; ++side) {
        const float sign = side ? 1.0f : -1.0f;
        if (sign * eye[axis] <= 0.5f) continue;
        // The face's corners in order around it.
        const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3), fixed = side ? 1 << axis : 0;
        const glm::vec4 corners[4] = {unitBoxCorner(mvp, fixed), unitBoxCorner(mvp, fixed | u), unitBoxCorner(mvp, fixed | u | v),
                                      unitBoxCorner(mvp, fixed | v)};
        glm::dvec4 plane(0.0);
        plane[axis] = 1;
        plane.w = -sign * 0.5;
        addFace(corners, toPlanes * plane);
      }
  }
}

void OcclusionGrid::addFace(const glm::vec4 corners[4], const glm::dvec4& plane) {
  // Clipped to the near plane (z >= -w), then onto the screen.
  ScreenCorner poly[kMaxPolygon];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 &a = corners[i], &b = corners[(i + 1) % 4];
    const float da = a.z + a.w, db = b.z + b.w;
    if (da >= 0) poly[n++] = toScreen(a, cam_);
    if ((da >= 0) != (db >= 0)) poly[n++] = toScreen(a + (b - a) * (da / (da - db)), cam_);
  }
  if (n < 3) return;
  float area = 0, minX = kUnbounded, maxX = -kUnbounded, minY = kUnbounded, maxY = -kUnbounded;
  for (int i = 0; i < n; ++i) {
    const ScreenCorner &a = poly[i], &b = poly[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
    minX = std::min(minX, a.x), maxX = std::max(maxX, a.x), minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
  }
  if (std::abs(area) < 1) return;
  const float turn = area > 0 ? 1.0f : -1.0f;
  // Depth is a plane over the screen across a flat face, so its farthest over a cell is at one
  // of the cell's corners. The plane a x + b y + c z + d w = 0 in clip space gives, divided by
  // w, the depth at every point of the screen exactly, where a fit through the projected corners
  // would lose precision to corners clipped far beyond the screen.
  if (std::abs(plane.z) < 1e-12) return;
  auto depthAt = [&](float x, float y) {
    const double nx = x / static_cast<double>(cam_.width) * 2 - 1, ny = 1 - y / static_cast<double>(cam_.height) * 2;
    return static_cast<float>(-(plane.x * nx + plane.y * ny + plane.w) / plane.z);
  };
  // Whether a point lies inside every edge of the (convex) polygon.
  auto inside = [&](float x, float y) {
    for (int i = 0; i < n; ++i) {
      const ScreenCorner &a = poly[i], &b = poly[(i + 1) % n];
      if (turn * ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) <= 0) return false;
    }
    return true;
  };
  // The cells wholly inside the polygon's bounds, then those wholly inside the polygon.
  const int c0 = cellIndex(std::ceil(minX / cellW_), kCols), c1 = cellIndex(std::floor(maxX / cellW_), kCols);
  const int r0 = cellIndex(std::ceil(minY / cellH_), kRows), r1 = cellIndex(std::floor(maxY / cellH_), kRows);
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) {
      const float x0 = static_cast<float>(c) * cellW_, x1 = x0 + cellW_, y0 = static_cast<float>(r) * cellH_, y1 = y0 + cellH_;
      if (!inside(x0, y0) || !inside(x1, y0) || !inside(x0, y1) || !inside(x1, y1)) continue;
      const float farthest = std::max({depthAt(x0, y0), depthAt(x1, y0), depthAt(x0, y1), depthAt(x1, y1)});
      float& d = depth_[static_cast<size_t>(r * kCols + c)];
      d = std::min(d, farthest);
    }
}

bool OcclusionGrid::hides(const WorldShape& s) const {
  const glm::mat4 mvp = cam_.viewProj * modelMatrix(s.position, s.rotation, s.scale);
  float nearest = kUnbounded, minX = kUnbounded, maxX = -kUnbounded, minY = kUnbounded, maxY = -kUnbounded;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 c = unitBoxCorner(mvp, i);
    if (c.z < -c.w || c.w <= 0) return false;  // reaches the camera: nothing lies in front of all of it
    const ScreenCorner p = toScreen(c, cam_);
    nearest = std::min(nearest, p.z);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Every cell the box's bounds touch.
  const int c0 = cellIndex(std::floor(minX / cellW_), kCols - 1), c1 = cellIndex(std::floor(maxX / cellW_), kCols - 1);
  const int r0 = cellIndex(std::floor(minY / cellH_), kRows - 1), r1 = cellIndex(std::floor(maxY / cellH_), kRows - 1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (depth_[static_cast<size_t>(r * kCols + c)] + kDepthMargin >= nearest) return false;
  return true;
}

std::vector<const WorldShape*> shapesToDraw(const ViewCamera& cam, std::vector<const WorldShape*> shapes) {
  std::erase_if(shapes, [&](const WorldShape* s) { return !inView(cam, *s); });
  const OcclusionGrid cover(cam, shapes);
  std::erase_if(shapes, [&](const WorldShape* s) { return cover.hides(*s); });
  return shapes;
}

}  // namespace kelso::window
