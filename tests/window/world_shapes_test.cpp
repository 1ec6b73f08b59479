// The geometry the renderer and the view rules share: where a segment meets a shape, the order
// of drawing, and blob shadows laid on the floor below.
#include <gtest/gtest.h>

#include "app/window/world_shapes.h"

namespace kelso::window {
namespace {

// The position is the centre of the box and the size its full extent, without rotation. Alpha is a
// parameter because it helps decide whether a shape is drawn as see-through.
WorldShape box(Vec3 at, Vec3 size, Surface surface = Surface::Lit, float alpha = 1) {
  return {MeshKind::Box, at, Quat::identity(), size, {0.5f, 0.5f, 0.5f, alpha}, surface, true, 0};
}

TEST(WorldShapes, SegmentsMeetBoxesAndSpheresWhereTheyEnter) {
  const WorldShape wall = box({0, 0, 5}, {10, 10, 1});
  struct Case {
    Vec3 from, to;
    // The hit is a fraction of the segment's length, not a distance. The wall's near face is at z
    // = 4.5, so a segment from 0 to 10 enters at 0.45.
    std::optional<float> hit;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 10}, 0.45f},         // straight through
      {{0, 0, 0}, {0, 0, 4}, std::nullopt},   // stops short
      {{6, 0, 0}, {6, 0, 10}, std::nullopt},  // passes beside
      {{0, 0, 5}, {0, 0, 10}, 0.0f},          // starts inside
  };
  for (const Case& c : cases) {
    auto t = segmentHit(wall, c.from, c.to);
    ASSERT_EQ(t.has_value(), c.hit.has_value());
    if (t) {
      EXPECT_NEAR(*t, *c.hit, 1e-4f);
    }
  }
  WorldShape turned = wall;
  // The long side now runs along z from 0 to 10, so the crossing at z = 5 hits and the one at z =
  // 12 passes beyond the end.
  turned.rotation = Quat::yaw(90);  // now thin along x
  EXPECT_TRUE(segmentHit(turned, {-3, 0, 5}, {3, 0, 5}).has_value());
  EXPECT_FALSE(segmentHit(turned, {-3, 0, 12}, {3, 0, 12}).has_value());
  WorldShape ball{MeshKind::Sphere, {0, 0, 5}, Quat::identity(), {2, 2, 2}, {}, Surface::Lit, false, 0};
  ASSERT_TRUE(segmentHit(ball, {0, 0, 0}, {0, 0, 10}).has_value());
  EXPECT_NEAR(*segmentHit(ball, {0, 0, 0}, {0, 0, 10}), 0.4f, 1e-4f);
  // The corner of the sphere's bounding box is not the sphere.
  EXPECT_FALSE(segmentHit(ball, {0.95f, 0.95f, 0}, {0.95f, 0.95f, 10}).has_value());
}

TEST(WorldShapes, OpaqueShapesComeNearestFirstThenSeeThroughOnesFarthestFirst) {
  std::vector<WorldShape> shapes = {
      box({0, 0, 3}, Vec3::one(), Surface::Glow),      box({0, 0, 20}, Vec3::one()),
      box({0, 0, 9}, Vec3::one(), Surface::Lit, 0.5f), box({0, 0, 1}, Vec3::one()),
      box({0, 0, 6}, Vec3::one(), Surface::Shadow),
  };
  std::vector<float> zs;
  for (const WorldShape* s : drawOrder(shapes, Vec3::zero())) zs.push_back(s->position.z);
  // The z values identify the shapes: 1 and 20 are opaque, then 9 (half alpha), 6 (shadow) and 3
  // (glow) count as see-through.
  EXPECT_EQ(zs, (std::vector<float>{1, 20, 9, 6, 3}));
}

TEST(WorldShapes, ShadowsLieOnTheHighestFloorBelow) {
  std::vector<WorldShape> shapes = {box({0, -0.5f, 0}, {50, 1, 50}, Surface::Floor), box({0, 2.5f, 0}, {4, 1, 4}, Surface::Floor),
                                    box({0, 10, 0}, {4, 1, 4}, Surface::Lit)};
  // The floor tops are at y = 0 and y = 3. The first caster stands over the step, the second is
  // past its edge at x = 2, and the third is past the ground's edge at x = 25.
  addShadows(shapes, {{{0, 5, 0}, 0.5f}, {{10, 1, 0}, 1}, {{100, 1, 0}, 1}});
  ASSERT_EQ(shapes.size(), 5u) << "no floor lies under the third caster";
  EXPECT_NEAR(shapes[3].position.y, 3.0f, 0.1f) << "on the raised step, not the ground under it nor the roof above";
  EXPECT_NEAR(shapes[4].position.y, 0.0f, 0.1f);
  EXPECT_GT(shapes[4].scale.x, shapes[3].scale.x) << "a wider actor, a wider shadow";
  // Shadows are appended after the three original shapes, so they start at index 3.
  for (size_t i = 3; i < 5; ++i) EXPECT_EQ(shapes[i].surface, Surface::Shadow);
}

}  // namespace
}  // namespace kelso::window
