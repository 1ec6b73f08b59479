// Culling: a shape wholly behind an opaque box, or outside the view, is left out; one that shows
// past an edge, above a wall, through a gap, through a faded wall or from inside a box is kept.
#include <gtest/gtest.h>

#include "app/window/occlusion.h"

namespace kelso::window {
namespace {

WorldShape box(Vec3 at, Vec3 size, float alpha = 1) {
  return {MeshKind::Box, at, Quat::identity(), size, {0.5f, 0.5f, 0.5f, alpha}, Surface::Lit, true, 0};
}

// The camera at the origin looking level along +z.
ViewCamera camera() {
  return viewCamera(CameraPose{Vec3::zero(), Quat::identity()}, 1280, 720);
}

bool hidden(const std::vector<WorldShape>& cover, const WorldShape& target) {
  const ViewCamera cam = camera();
  std::vector<const WorldShape*> all;
  for (const WorldShape& s : cover) all.push_back(&s);
  all.push_back(&target);
  return OcclusionGrid(cam, all).hides(target);
}

TEST(Occlusion, OnlyWhatOpaqueBoxesHideWhollyIsLeftOut) {
  const WorldShape wall = box({0, 0, 10}, {8, 10, 1});  // x -4..4, y -5..5
  struct Case {
    const char* what;
    std::vector<WorldShape> cover;
    WorldShape target;
    bool hidden;
  } cases[] = {
      {"behind the wall", {wall}, box({0, 0, 20}, Vec3::one()), true},
      {"in front of the wall", {wall}, box({0, 0, 5}, Vec3::one()), false},
      {"past the wall's side", {wall}, box({10, 0, 20}, Vec3::one()), false},
      {"above the wall", {wall}, box({0, 12, 20}, Vec3::one()), false},
      {"half behind the wall's side", {wall}, box({8, 0, 20}, {2, 1, 1}), false},
      {"through a gap between two walls",
       {box({-5.5f, 0, 10}, {9, 10, 1}), box({5.5f, 0, 10}, {9, 10, 1})},
       box({0, 0, 20}, Vec3::one()),
       false},
      {"behind a faded wall", {box({0, 0, 10}, {8, 10, 1}, 0.22f)}, box({0, 0, 20}, Vec3::one()), false},
      {"behind the walls of a box the camera is in", {box({0, 0, 0}, {30, 30, 30})}, box({0, 0, 20}, Vec3::one()), false},
      {"reaching behind the camera", {wall}, box({0, 0, 12}, {1, 1, 40}), false},
      // The slab runs from behind the camera to far ahead: only the part in front of it hides.
      {"under a floor that runs behind the camera", {box({0, -2, 0}, {400, 1, 400})}, box({0, -10, 20}, Vec3::one()), true},
      {"above that floor", {box({0, -2, 0}, {400, 1, 400})}, box({0, 3, 20}, Vec3::one()), false},
  };
  for (const Case& c : cases) EXPECT_EQ(hidden(c.cover, c.target), c.hidden) << c.what;
}

TEST(Occlusion, TheViewKeepsWhatCrossesItsEdgesAndDropsWhatLiesBeyondThem) {
  const ViewCamera cam = camera();
  struct Case {
    const char* what;
    WorldShape shape;
    bool inView;
  } cases[] = {
      {"ahead", box({0, 0, 20}, Vec3::one()), true},
      {"behind the camera", box({0, 0, -20}, Vec3::one()), false},
      {"far to the right", box({80, 0, 20}, Vec3::one()), false},
      {"a long wall whose corners all lie outside the view", box({0, 0, 20}, {1000, 1, 1}), true},
      {"around the camera", box({0, 0, 0}, {30, 30, 30}), true},
      {"beyond the far plane", box({0, 0, kFar + 50}, Vec3::one()), false},
  };
  for (const Case& c : cases) EXPECT_EQ(inView(cam, c.shape), c.inView) << c.what;
}

}  // namespace
}  // namespace kelso::window
