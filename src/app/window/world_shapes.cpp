/*
 * Flattens the engine's objects into a list of unit meshes with pose, size and colour, and answers
 * where a segment meets one of them. For each visible object collectWorldShapes finds a look by
 * tag and one source of form: a model, a hint or solid colliders. Shadows are added once all
 * objects are in, using segmentHit against the floor shapes. drawOrder then sorts pointers into
 * that list, so the list must stay unchanged while they are used.
 */
#include "app/window/world_shapes.h"

#include <algorithm>
#include <cmath>

#include "app/window/models.h"
#include "engine/engine.h"
#include "platform/behaviour.h"
#include "platform/components.h"
#include "state/names.h"

namespace kelso::window {

namespace {

constexpr char kCanvas[] = "Canvas";
constexpr char kUntagged[] = "Untagged";
constexpr char kSwordWaveTag[] = "ShowdTag";
constexpr char kHeroTag[] = "MyTag";
constexpr float kDegrees = 57.2957795f;
// A lasting empty string to refer to when an object has no behaviour to name a class.
const std::string kNoClass;
constexpr float kShadowDepth = 40;    // how far below an actor a floor still takes his shadow
constexpr float kShadowLift = 0.04f;  // above the floor, clear of its surface
constexpr float kShadowAlpha = 0.45f;

// Multiplies the local scales up the parent chain: (2, 1, 1) under a parent of (3, 3, 3) gives (6,
// 3, 3). Rotations on the way are not considered.
Vec3 worldScale(GameObject obj) {
  Vec3 s = Vec3::one();
  for (GameObject o = obj; o; o = o.parent()) s = scaleEach(s, o.localScale());
  return s;
}

// Only the topmost ancestor's name counts; an object of that name further down does not.
bool underCanvas(GameObject obj) {
  for (GameObject o = obj; o; o = o.parent())
    if (!o.parent() && o.name() == kCanvas) return true;
  return false;
}

// Looks at direct children only, and an inactive child does not count.
bool childHasHint(Engine& engine, GameObject obj) {
  for (GameObject c : obj.children())
    if (c.activeSelf() && !engine.shapeHint(c).shape.empty()) return true;
  return false;
}

// A body model carries no tag of its own: it looks like what it belongs to.
const std::string& lookTag(GameObject obj) {
  // The nearest tagged ancestor wins. With none, the object's own empty or untagged value is
  // returned, for which tagLook has its default.
  for (GameObject o = obj; o; o = o.parent())
    if (!o.tag().empty() && o.tag() != kUntagged) return o.tag();
  return obj.tag();
}

// What all shapes of one object share. `look` points into static data and is not owned.
struct Placed {
  Vec3 pos;
  Quat rot;
  Color color;
  const TagLook* look;
};

// The owner and heroPart fields keep their defaults here; collectWorldShapes stamps them
// afterwards.
void push(std::vector<WorldShape>& out, MeshKind mesh, const Placed& p, const Vec3& at, const Quat& rot, const Vec3& size) {
  out.push_back({mesh, at, rot, size, p.color, p.look->surface, p.look->scenery, 0});
}

// A capsule of `diameter` and end-to-end `height` along local `axis`, centred at `center`.
void addCapsule(std::vector<WorldShape>& out, const Placed& p, const Vec3& center, float diameter, float height, int axis) {
  // The cylinder stands along y, so axis 0 is reached by a quarter turn about z and axis 2 by one
  // about x.
  const Quat toAxis = axis == 0 ? Quat::euler(0, 0, 90) : axis == 2 ? Quat::euler(90, 0, 0) : Quat::identity();
  const Quat r = p.rot * toAxis;
  // Height 2 and diameter 0.5 leave a cylinder of 1.5 with spheres at -0.75 and 0.75, which reach
  // to 1 either way. When the height is no more than the diameter, both spheres fall on the centre
  // and the cylinder is left out.
  const float body = std::max(height - diameter, 0.0f);
  const Vec3 c = p.pos + p.rot * center;
  if (body > 0) push(out, MeshKind::Cylinder, p, c, r, {diameter, body, diameter});
  for (float end : {-0.5f, 0.5f}) push(out, MeshKind::Sphere, p, c + r * Vec3{0, end * body, 0}, r, Vec3::one() * diameter);
}

// A hint with some other shape name adds nothing. The capsule takes the wider of x and z as its
// diameter and y as its full height.
void addHint(std::vector<WorldShape>& out, const ShapeHint& h, const Placed& p, const Vec3& scale) {
  const Vec3 size = scaleEach(h.size, scale);
  if (h.shape == "box") push(out, MeshKind::Box, p, p.pos, p.rot, size);
  if (h.shape == "sphere") push(out, MeshKind::Sphere, p, p.pos, p.rot, size);
  if (h.shape == "capsule") addCapsule(out, p, Vec3::zero(), std::max(size.x, size.z), size.y, 1);
}

void addCollider(std::vector<WorldShape>& out, const Collider& c, const Placed& p, const Vec3& scale) {
  const Vec3 center = scaleEach(c.center, scale);
  // Round colliders grow by the greatest scale and so stay round: radius 0.5 under (1, 2, 1)
  // becomes a diameter of 2.
  const float uniform = std::max({scale.x, scale.y, scale.z});
  switch (c.shape) {
    case ColliderShape::Box:
      push(out, MeshKind::Box, p, p.pos + p.rot * center, p.rot, scaleEach(c.size, scale));
      break;
    case ColliderShape::Sphere:
      push(out, MeshKind::Sphere, p, p.pos + p.rot * center, p.rot, Vec3::one() * (2 * c.radius * uniform));
      break;
    case ColliderShape::Capsule:
      addCapsule(out, p, center, 2 * c.radius * uniform, c.height * uniform, c.axis);
      break;
  }
}

// Dark and Light are shades of the body colour with its alpha; Light goes 45% of the way to white,
// so 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56.
Color paint(const ModelPart& part, const Color& body) {
  switch (part.paint) {
    case PartPaint::Body:
      return body;
    case PartPaint::Dark:
      return {body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, body.a};
    case PartPaint::Light:
      return {body.r + (1 - body.r) * 0.45f, body.g + (1 - body.g) * 0.45f, body.b + (1 - body.b) * 0.45f, body.a};
    case PartPaint::Fixed:
      break;
  }
  return part.color;
}

// The model's parts in the box `frame` of the object at its pose.
void addModel(std::vector<WorldShape>& out, const Model& model, const Placed& p, const Vec3& frame, bool swinging) {
  for (const ModelPart& part : model.parts) {
    // The swing position and turn are optional one by one; a part with only one of them keeps its
    // resting value for the other.
    const Vec3 at = swinging && part.swingAt ? *part.swingAt : part.at;
    const Quat turn = swinging && part.swingTurn ? *part.swingTurn : part.turn;
    WorldShape s{part.mesh,
                 p.pos + p.rot * scaleEach(at, frame),
                 p.rot * turn,
                 scaleEach(part.size, frame),
                 paint(part, p.color),
                 part.surface.value_or(p.look->surface),
                 p.look->scenery,
                 0};
    out.push_back(s);
  }
}

// The size of the box a hint fills.
Vec3 hintFrame(const ShapeHint& h, const Vec3& scale) {
  return scaleEach(h.size, scale);
}

// Tags that are neither enemy nor scenery keep their colour.
Color colorFor(const Color& own, const std::string& tag, const TagLook& look) {
  if (tag == "EnemyTag") return enemyFamily(own);
  return look.scenery ? sceneryColor(own) : own;
}

}  // namespace

std::vector<WorldShape> collectWorldShapes(Engine& engine, const ModelTable* models) {
  std::vector<WorldShape> out;
  std::vector<ShadowCaster> casters;
  GameObject hero = engine.find(names::kSwordsman);
  // Taken once for the whole frame: while any sword wave exists, every model uses its swing poses.
  const bool swinging = !engine.collectByTag(kSwordWaveTag).empty();
  for (GameObject obj : engine.allObjects()) {
    if (!obj.active() || underCanvas(obj)) continue;
    const ShapeHint& hint = engine.shapeHint(obj);
    const std::string& tag = lookTag(obj);
    const TagLook& look = tagLook(tag);
    const Vec3 scale = worldScale(obj);
    Placed p{obj.position(), obj.rotation(), look.color, &look};
    // Shapes from this index on belong to the current object; the loops below rely on it.
    const size_t first = out.size();
    const std::string& cls = obj.behaviours().empty() ? kNoClass : obj.behaviours().front()->className();
    // A model is looked up only for hinted objects, since the hint's size is the box its parts are
    // fitted into.
    const Model* model = models && !hint.shape.empty() ? models->find(obj.name(), cls, tag) : nullptr;
    if (model) {
      p.color = colorFor(hint.hasColor ? hint.color : look.color, tag, look);
      if (model->facesSwordsman && hero) {
        const Vec3 d = hero.position() - p.pos;
        // Turns about the vertical only, so height differences never tilt the model: d = (1, 0, 0)
        // gives 90 degrees. Right above or below the swordsman there is no direction, and the
        // object's own rotation stays.
        if (std::abs(d.x) + std::abs(d.z) > 1e-3f) p.rot = Quat::yaw(std::atan2(d.x, d.z) * kDegrees);
      }
      addModel(out, *model, p, hintFrame(hint, scale), swinging);
    } else if (!hint.shape.empty()) {
      p.color = colorFor(hint.hasColor ? hint.color : look.color, tag, look);
      addHint(out, hint, p, scale);
    } else if (!childHasHint(engine, obj)) {
      p.color = colorFor(look.color, tag, look);
      for (const Collider& c : obj.colliders())
        if (!c.trigger) addCollider(out, c, p, scale);
    }
    for (size_t i = first; i < out.size(); ++i) {
      out[i].owner = obj.serial();
      out[i].heroPart = tag == kHeroTag;
    }
    if (look.shadow && out.size() > first) {
      float radius = 0;
      // Half the widest x or z size among the object's shapes; their offsets and turns are not
      // counted.
      for (size_t i = first; i < out.size(); ++i) radius = std::max({radius, out[i].scale.x / 2, out[i].scale.z / 2});
      casters.push_back({p.pos, radius});
    }
  }
  // Must follow the loop, as a floor may come later in the object list than the actor standing on
  // it.
  addShadows(out, casters);
  return out;
}

std::vector<const WorldShape*> drawOrder(const std::vector<WorldShape>& shapes, const Vec3& eye) {
  // Opaque near to far, so that the depth test spares the pixels of what is hidden; see-through
  // far to near, so that each layer lies over what is behind it.
  std::vector<std::pair<float, const WorldShape*>> opaque, blended;
  for (const WorldShape& s : shapes) {
    // Squared distance sorts the same way and needs no root.
    const Vec3 d = s.position - eye;
    (s.blended() ? blended : opaque).emplace_back(dot(d, d), &s);
  }
  // A stable sort leaves equally distant shapes in list order, so their order does not depend on
  // the sort's inner workings.
  std::stable_sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::stable_sort(blended.begin(), blended.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const WorldShape*> out;
  for (const auto& o : opaque) out.push_back(o.second);
  for (const auto& b : blended) out.push_back(b.second);
  return out;
}

std::optional<float> segmentHit(const WorldShape& s, const Vec3& from, const Vec3& to) {
  // In the shape's unit frame: the box [-0.5, 0.5]^3, or the sphere of radius 0.5.
  const Quat inv = s.rotation.inverse();
  // Undoes position, rotation and scale in that order. The mapping keeps fractions along a
  // segment, so a t found here also holds in the world.
  auto local = [&](const Vec3& p) {
    const Vec3 q = inv * (p - s.position);
    return Vec3{q.x / s.scale.x, q.y / s.scale.y, q.z / s.scale.z};
  };
  // Has to come before the first call of `local`, which divides by each scale.
  if (s.scale.x == 0 || s.scale.y == 0 || s.scale.z == 0) return std::nullopt;
  const Vec3 a = local(from), d = local(to) - a;
  if (s.mesh == MeshKind::Sphere) {
    // |a + t d| = 0.5
    const float A = dot(d, d), B = 2 * dot(a, d), C = dot(a, a) - 0.25f;
    // The segment starts inside or on the sphere.
    if (C <= 0) return 0.0f;
    const float disc = B * B - 4 * A * C;
    // A is 0 for a segment of no length; a negative disc means the line misses.
    if (A <= 0 || disc < 0) return std::nullopt;
    // The smaller root is the entry. From z = -2 to 2 in the unit frame, A = 16, B = -16, C = 3.75
    // and disc = 16, so t = 12 / 32 = 0.375, where z is -0.5.
    const float t = (-B - std::sqrt(disc)) / (2 * A);
    if (t < 0 || t > 1) return std::nullopt;
    return t;
  }
  // Narrows the stretch [t0, t1] by one pair of faces at a time; the box is hit if something is
  // left. Falling from y = 2 by 4 enters at 0.375 and leaves at 0.625. As t0 starts at 0, a start
  // inside returns 0.
  float t0 = 0, t1 = 1;
  const float pa[3] = {a.x, a.y, a.z}, pd[3] = {d.x, d.y, d.z};
  for (int k = 0; k < 3; ++k) {
    // Parallel to this pair of faces: either between them all the way or never, and dividing would
    // be meaningless.
    if (std::abs(pd[k]) < 1e-9f) {
      if (std::abs(pa[k]) > 0.5f) return std::nullopt;
      continue;
    }
    float u = (-0.5f - pa[k]) / pd[k], v = (0.5f - pa[k]) / pd[k];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}

void addShadows(std::vector<WorldShape>& shapes, const std::vector<ShadowCaster>& casters) {
  // Taken before any disc is appended, so the search covers only the shapes that were there at the
  // start.
  const size_t floors = shapes.size();
  for (const ShadowCaster& c : casters) {
    const Vec3 below = c.center - Vec3{0, kShadowDepth, 0};
    // Beyond any possible fraction, so a value above 1 afterwards means that no floor was found.
    float best = 2;
    for (size_t i = 0; i < floors; ++i) {
      if (shapes[i].surface != Surface::Floor) continue;
      // The smallest fraction is the highest floor below. A floor shape that holds the centre
      // itself gives 0 and is passed over.
      if (auto t = segmentHit(shapes[i], c.center, below); t && *t > 0 && *t < best) best = *t;
    }
    if (best > 1) continue;
    // With the centre at y = 1 above a floor at 0, best is 1 / 40 = 0.025 and the disc lies at y =
    // 0.04.
    const Vec3 at = c.center + (below - c.center) * best + Vec3{0, kShadowLift, 0};
    // A fifth wider than the caster's own diameter of two radii.
    const float d = 2.4f * c.radius;
    shapes.push_back({MeshKind::Cylinder, at, Quat::identity(), {d, 0.02f, d}, {0, 0, 0, kShadowAlpha}, Surface::Shadow, false, 0});
  }
}

}  // namespace kelso::window
