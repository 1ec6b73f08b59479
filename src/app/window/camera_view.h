#pragma once
// What the camera sees, shared by the renderer and the tests that check the view: the camera
// pose the scene gives, its projection, which scenery is faded because it stands between the
// camera and the swordsman, and where an off-screen enemy's marker sits on the screen edge.
// None of it touches OpenGL or changes the game: the camera object keeps its position.
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/window/world_shapes.h"
#include "platform/math.h"
#include "platform/object.h"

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

inline constexpr float kFovY = 66, kNear = 0.3f, kFar = 1200;

struct ViewCamera {
  glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f};
  Vec3 eye;
  int width = 1280, height = 720;
};

ViewCamera viewCamera(const CameraPose& pose, int width, int height);

struct ScreenPoint {
  float x = 0, y = 0;  // pixels, top-left origin, y down
  bool inFront = false;
};

ScreenPoint project(const ViewCamera& cam, const Vec3& p);
// In front of the camera and at least `margin` pixels inside the screen's edges.
bool onScreen(const ViewCamera& cam, const Vec3& p, float margin = 0);

// The points of the swordsman (standing at `center`, `height` tall) the camera must see.
std::vector<Vec3> sightPoints(const Vec3& center, float height);

// Whether any of the shape can show on the screen: false only when the whole box it fills lies
// beyond one side of the view (left, right, above, below, behind the camera or past the far
// plane), so culling by it never drops a thing that is in view.
bool inView(const ViewCamera& cam, const WorldShape& s);

// Whether the shape's body crosses the segment from `from` to `to`.
bool crossesSegment(const WorldShape& s, const Vec3& from, const Vec3& to);

// Scenery between the eye and any of the targets is drawn see-through, so that he is never
// hidden; returns how many shapes were faded.
int fadeBlockers(std::vector<WorldShape>& shapes, const Vec3& eye, const std::vector<Vec3>& targets);

// Whether a shape still hides the segment after fading: an opaque one that crosses it.
bool hidesSegment(const WorldShape& s, const Vec3& from, const Vec3& to);

// The world as the renderer draws it from this camera: every shape, with the scenery in the
// way of the swordsman faded.
std::vector<WorldShape> viewShapes(Engine& engine, const ViewCamera& cam, const ModelTable* models = nullptr);
// The swordsman's sight points (none when the scene has no swordsman).
std::vector<Vec3> swordsmanSightPoints(Engine& engine);

inline constexpr float kMarkerInset = 34;  // pixels from the screen edge to a marker's middle

struct EdgeMarker {
  float x = 0, y = 0;  // middle, screen pixels
  float angle = 0;     // radians, the way to the enemy on screen (0 = right, y down)
};

inline constexpr float kInViewMargin = 16;  // pixels: an enemy closer to the edge than this is marked

// The marker of a point off the screen (none for a point well on it): on the edge, in the
// direction of the point as seen from the middle of the screen.
std::optional<EdgeMarker> edgeMarker(const ViewCamera& cam, const Vec3& p);

// The enemies that can hurt him (not their shots, which fly too fast to point at).
std::vector<GameObject> enemiesToWatch(Engine& engine);
// A marker for each of them that is off the screen.
std::vector<EdgeMarker> enemyMarkers(Engine& engine, const ViewCamera& cam);

}  // namespace kelso::window
