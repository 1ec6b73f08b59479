/*
 * Works out what is visible from the scene's camera and what to do about things that are not. A
 * pose and a window size become a ViewCamera, whose combined matrix serves point projection, box
 * culling and the edge markers. The list of shapes to draw is collected anew, and scenery crossing
 * a line from the eye to the swordsman is made translucent in that list. Enemies outside the
 * screen get a marker where the direction to them meets an inset border.
 */
#include "app/window/camera_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/gl_math.h"
#include "engine/engine.h"
#include "platform/behaviour.h"
#include "platform/components.h"
#include "state/names.h"

namespace kelso::window {

namespace {

constexpr float kFadedAlpha = 0.22f;
constexpr float kDefaultHeight = 1.6f;
constexpr char kEnemyTag[] = "EnemyTag";
// The behaviours of enemy shots.
constexpr std::string_view kShotClassPrefix = "Etama";

}  // namespace

// A camera object in the scene decides. Without one the view keeps the default rotation and is
// placed 12 up and 14 back from the swordsman; without him too, the whole default pose stands.
CameraPose sceneCamera(Engine& engine) {
  CameraPose pose;
  if (GameObject cam = engine.find(names::kCamera)) {
    pose.position = cam.position();
    pose.rotation = cam.rotation();
  } else if (GameObject hero = engine.find(names::kSwordsman)) {
    pose.position = hero.position() + Vec3{0, 12, -14};
  }
  return pose;
}

ViewCamera viewCamera(const CameraPose& pose, int width, int height) {
  ViewCamera c;
  // A minimised window can report a size of 0, which would divide by zero in the aspect ratio.
  c.width = std::max(width, 1);
  c.height = std::max(height, 1);
  c.eye = pose.position;
  c.view = viewMatrix(pose.position, pose.rotation);
  c.proj = glm::perspective(glm::radians(kFovY), static_cast<float>(c.width) / static_cast<float>(c.height), kNear, kFar);
  c.viewProj = c.proj * c.view;
  return c;
}

ScreenPoint project(const ViewCamera& cam, const Vec3& p) {
  const glm::vec4 clip = cam.viewProj * glm::vec4(toGl(p), 1);
  ScreenPoint s;
  s.inFront = clip.w > kNear;
  // Keeps the division finite for points level with the eye. Behind the camera `w` stays negative
  // and the result is mirrored, so x and y mean something only when `inFront` is set.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  s.x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(cam.width);
  // Clip space has y up and the screen y down, hence the reversed sign. On 1280 by 720, the point
  // (0.5, 0.5) after the division lands at pixel (960, 180).
  s.y = (0.5f - clip.y / w * 0.5f) * static_cast<float>(cam.height);
  return s;
}

bool onScreen(const ViewCamera& cam, const Vec3& p, float margin) {
  const ScreenPoint s = project(cam, p);
  return s.inFront && s.x >= margin && s.y >= margin && s.x <= static_cast<float>(cam.width) - margin &&
         s.y <= static_cast<float>(cam.height) - margin;
}

// `center` is the middle of the body, not the feet. A height of 2 gives points 0.8 above it, at it
// and 0.6 below it, all inside the body.
std::vector<Vec3> sightPoints(const Vec3& center, float height) {
  const float h = height / 2;
  return {center + Vec3{0, h * 0.8f, 0}, center, center - Vec3{0, h * 0.6f, 0}};
}

bool inView(const ViewCamera& cam, const WorldShape& s) {
  // Every mesh fits the unit box; its corners in clip space, each tested against the six planes
  // -w <= x, y, z <= w. A box whose corners all fail one plane lies wholly outside it.
  const glm::mat4 mvp = cam.viewProj * modelMatrix(s.position, s.rotation, s.scale);
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 c = unitBoxCorner(mvp, i);
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  // Corners that fail different planes do not rule a box out, so a large box around the whole view
  // is kept. Some boxes just outside a corner of the view pass too, which costs only a needless
  // draw.
  return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

bool crossesSegment(const WorldShape& s, const Vec3& from, const Vec3& to) {
  return segmentHit(s, from, to).has_value();
}

bool hidesSegment(const WorldShape& s, const Vec3& from, const Vec3& to) {
  return !s.blended() && crossesSegment(s, from, to);
}

int fadeBlockers(std::vector<WorldShape>& shapes, const Vec3& eye, const std::vector<Vec3>& targets) {
  int n = 0;
  for (WorldShape& s : shapes) {
    if (!s.scenery || s.blended()) continue;
    // One blocked target is enough to fade the shape, and a shape blocking several is counted
    // once.
    if (std::none_of(targets.begin(), targets.end(), [&](const Vec3& t) { return crossesSegment(s, eye, t); })) continue;
    s.color.a = kFadedAlpha;
    ++n;
  }
  return n;
}

std::vector<Vec3> swordsmanSightPoints(Engine& engine) {
  GameObject hero = engine.find(names::kSwordsman);
  if (!hero || !hero.active()) return {};
  float height = kDefaultHeight;
  for (const Collider& c : hero.colliders())
    if (c.shape == ColliderShape::Capsule && !c.trigger) height = c.height * hero.localScale().y;
  return sightPoints(hero.position(), height);
}

std::vector<WorldShape> viewShapes(Engine& engine, const ViewCamera& cam, const ModelTable* models) {
  std::vector<WorldShape> shapes = collectWorldShapes(engine, models);
  if (std::vector<Vec3> sight = swordsmanSightPoints(engine); !sight.empty()) fadeBlockers(shapes, cam.eye, sight);
  return shapes;
}

// Example on 1280 by 720: the middle is (640, 360) and the inset border lies 606 and 326 from it.
// A point projected 1000 right and 1000 below the middle gives the scale 0.326, so the marker sits
// at (966, 686).
std::optional<EdgeMarker> edgeMarker(const ViewCamera& cam, const Vec3& p) {
  if (onScreen(cam, p, kInViewMargin)) return std::nullopt;
  ScreenPoint s = project(cam, p);
  const float cx = static_cast<float>(cam.width) / 2, cy = static_cast<float>(cam.height) / 2;
  float dx = s.x - cx, dy = s.y - cy;
  if (!s.inFront) {
    // Behind the camera the projection mirrors and blows up: point down the screen (toward the
    // viewer's back), to the side it lies on.
    const glm::vec4 v = cam.view * glm::vec4(toGl(p), 1);
    // These are camera units rather than pixels, which is fine because only the direction matters:
    // the scale below stretches it to the border.
    dx = v.x;
    dy = std::abs(v.z) + std::max(0.0f, -v.y);
  }
  // A point straight in line with the middle has no direction; the marker then points down instead
  // of dividing by zero.
  if (std::abs(dx) < 1e-3f && std::abs(dy) < 1e-3f) dy = 1;
  const float hx = cx - kMarkerInset, hy = cy - kMarkerInset;
  // The smaller scale belongs to the border reached first. An axis without movement gets a huge
  // value so that the other one decides.
  const float k = std::min(std::abs(dx) > 0 ? hx / std::abs(dx) : 1e9f, std::abs(dy) > 0 ? hy / std::abs(dy) : 1e9f);
  return EdgeMarker{cx + dx * k, cy + dy * k, std::atan2(dy, dx)};
}

}  // namespace kelso::window

namespace kelso::window {

std::vector<GameObject> enemiesToWatch(Engine& engine) {
  std::vector<GameObject> out;
  for (GameObject e : engine.collectByTag(kEnemyTag)) {
    // The check for behaviours also protects the call to front() on the next line.
    if (!e.active() || e.behaviours().empty()) continue;
    if (std::string_view(e.behaviours().front()->className()).substr(0, kShotClassPrefix.size()) == kShotClassPrefix) continue;
    out.push_back(e);
  }
  return out;
}

std::vector<EdgeMarker> enemyMarkers(Engine& engine, const ViewCamera& cam) {
  std::vector<EdgeMarker> out;
  for (GameObject e : enemiesToWatch(engine))
    if (auto m = edgeMarker(cam, e.position())) out.push_back(*m);
  return out;
}

}  // namespace kelso::window
