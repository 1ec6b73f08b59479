// Handle operations on scene objects: identity, transform and component access.
#include <algorithm>

#include "engine/engine.h"
#include "engine/object_record.h"
#include "platform/object.h"

namespace kelso {
namespace {
// Getters that return a reference need something that outlives the call when the handle is dead;
// these shared empties serve for that.
const std::string kEmpty;
const std::vector<AudioSource*> kNoAudio;
const std::vector<Collider> kNoColliders;
const std::vector<Behaviour*> kNoBehaviours;

struct Pose {
  Vec3 pos;
  Quat rot;
  Vec3 scale = Vec3::one();
};

// Composes the pose up the parent chain on each call, with nothing cached, so the cost grows with
// depth.
Pose worldPose(const ObjectRecord* r) {
  if (!r->parent.alive()) return {r->localPos, r->localRot, r->localScale};
  Pose p = worldPose(r->parent.record());
  // The local position is scaled, then turned, then shifted. Under an unturned parent at x = 10
  // with scale 2, a child at local x = 1 lies at world x = 12.
  return {p.pos + p.rot * scaleEach(p.scale, r->localPos), p.rot * r->localRot, scaleEach(p.scale, r->localScale)};
}

Vec3 divEach(const Vec3& a, const Vec3& b) {
  // An axis scaled to zero cannot be undone, so it yields 0 where a division would give infinity
  // or NaN.
  auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

const std::string& GameObject::name() const {
  return alive() ? self()->name : kEmpty;
}
void GameObject::setName(const std::string& name) {
  // An unchanged name returns early, so onRenamed runs only for real changes.
  if (!alive() || self()->name == name) return;
  // Kept for the hook, which runs when the record already holds the new name.
  std::string old = std::move(self()->name);
  self()->name = name;
  self()->engine->onRenamed(self(), old);
}
const std::string& GameObject::tag() const {
  return alive() ? self()->tag : kEmpty;
}
void GameObject::setTag(const std::string& tag) {
  if (!alive() || self()->tag == tag) return;
  std::string old = std::move(self()->tag);
  self()->tag = tag;
  self()->engine->onRetagged(self(), old);
}
bool GameObject::active() const {
  // One inactive ancestor is enough to make the object inactive, whatever its own flag says. A
  // dead handle falls through to alive() and gives false.
  for (const ObjectRecord* r = record(); r; r = r->parent.record())
    if (!r->activeSelf) return false;
  return alive();
}
bool GameObject::activeSelf() const {
  return alive() && self()->activeSelf;
}
void GameObject::setActive(bool on) {
  if (!alive() || self()->activeSelf == on) return;
  self()->activeSelf = on;
  self()->engine->onActiveChanged(self());
}
bool GameObject::removing() const {
  return alive() && self()->removing;
}

Vec3 GameObject::position() const {
  return alive() ? worldPose(self()).pos : Vec3{};
}
void GameObject::setPosition(const Vec3& p) {
  if (!alive()) return;
  if (self()->parent.alive()) {
    Pose pp = worldPose(self()->parent.record());
    // Undoes worldPose step by step: unshift, unturn, unscale. World x = 12 under a parent at 10
    // with scale 2 gives (12 - 10) / 2 = 1.
    self()->localPos = divEach(pp.rot.inverse() * (p - pp.pos), pp.scale);
  } else {
    self()->localPos = p;
  }
  self()->engine->onPoseChanged(self());
}
Vec3 GameObject::localPosition() const {
  return alive() ? self()->localPos : Vec3{};
}
void GameObject::setLocalPosition(const Vec3& p) {
  if (!alive()) return;
  self()->localPos = p;
  self()->engine->onPoseChanged(self());
}
Quat GameObject::rotation() const {
  return alive() ? worldPose(self()).rot : Quat{};
}
void GameObject::setRotation(const Quat& q) {
  if (!alive()) return;
  Quat n = q.normalized();
  // The product is normalized again so that rounding does not build up over repeated turns.
  self()->localRot = self()->parent.alive() ? (worldPose(self()->parent.record()).rot.inverse() * n).normalized() : n;
  self()->engine->onPoseChanged(self());
}
Quat GameObject::localRotation() const {
  return alive() ? self()->localRot : Quat{};
}
void GameObject::setLocalRotation(const Quat& q) {
  if (!alive()) return;
  self()->localRot = q.normalized();
  self()->engine->onPoseChanged(self());
}
Vec3 GameObject::localScale() const {
  return alive() ? self()->localScale : Vec3{};
}
void GameObject::setLocalScale(const Vec3& s) {
  if (!alive() || self()->localScale == s) return;
  self()->localScale = s;
  self()->engine->onScaleChanged(self());
}

void GameObject::translate(const Vec3& local) {
  if (!alive()) return;
  // Enemies and shots step themselves every physics step: a top-level object's local pose is
  // its world pose, so there is no pose to compose.
  if (!self()->parent.alive()) {
    // The step follows the object's own axes but is not multiplied by its scale.
    self()->localPos = self()->localPos + self()->localRot * local;
    self()->engine->onPoseChanged(self());
    return;
  }
  setPosition(position() + rotation() * local);
}
void GameObject::translateWorld(const Vec3& world) {
  setPosition(position() + world);
}
void GameObject::rotate(const Vec3& deg) {
  // The new turn stands on the left, so it acts about the world axes and not the object's own.
  setRotation(Quat::euler(deg) * rotation());
}
void GameObject::rotateAround(const Vec3& point, const Vec3& axis, float deg) {
  Quat q = Quat::angleAxis(deg, axis);
  // Swings the offset from the point and turns the object by the same angle, so it keeps its side
  // to the point. Around the origin, 90 degrees about up takes (1, 0, 0) to about (0, 0, -1).
  Vec3 p = point + q * (position() - point);
  Quat r = q * rotation();
  if (!alive()) return;
  setPosition(p);
  setRotation(r);
}
void GameObject::lookAt(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (d.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(d, up));
}

GameObject GameObject::parent() const {
  return alive() ? self()->parent : GameObject{};
}
// Moves the object between child lists, keeping both sides of the link in step. A dead or empty
// `parent` makes it top level.
void GameObject::setParent(GameObject parent, bool keepWorld) {
  if (!alive()) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused as well.
  // A cycle would make worldPose recurse without end.
  for (GameObject p = parent; p.alive(); p = p.parent())
    if (p == *this) return;  // would make a cycle
  // Taken before the link changes, because afterwards the same local values mean a different world
  // pose.
  Pose world = worldPose(self());
  if (self()->parent.alive()) {
    auto& sib = self()->parent.record()->children;
    sib.erase(std::remove(sib.begin(), sib.end(), *this), sib.end());
  }
  self()->parent = parent.alive() ? parent : GameObject{};
  if (self()->parent.alive()) self()->parent.record()->children.push_back(*this);
  // Without keepWorld the local values stay and the object shifts with its new parent.
  if (keepWorld) {
    setPosition(world.pos);
    setRotation(world.rot);
    Vec3 ps = self()->parent.alive() ? worldPose(self()->parent.record()).scale : Vec3::one();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5.
    self()->localScale = divEach(world.scale, ps);
  }
  // The object's own flag is unchanged, but active() also depends on the ancestors, which may now
  // differ.
  self()->engine->onActiveChanged(self());
  self()->engine->onPoseChanged(self());
}
std::vector<GameObject> GameObject::children() const {
  std::vector<GameObject> out;
  if (!alive()) return out;
  // The list can hold handles of dead children, so each is tested before it is returned.
  for (const GameObject& c : self()->children)
    if (c.alive()) out.push_back(c);
  return out;
}
GameObject GameObject::firstChild() const {
  if (!alive()) return {};
  for (const GameObject& c : self()->children)
    if (c.alive()) return c;
  return {};
}
GameObject GameObject::child(const std::string& name) const {
  if (!alive()) return {};
  // Searches direct children only, in list order, so the first of two equal names is returned.
  for (const GameObject& c : self()->children)
    if (c.alive() && c.name() == name) return c;
  return {};
}

RigidBody* GameObject::rigidBody() const {
  return alive() ? self()->rigidBody.get() : nullptr;
}
Animator* GameObject::animator() const {
  return alive() ? self()->animator.get() : nullptr;
}
const std::vector<AudioSource*>& GameObject::audioSources() const {
  return alive() ? self()->audio : kNoAudio;
}
AudioSource* GameObject::audio() const {
  // The first source added; front() on an empty list would be undefined, hence the test.
  return alive() && !self()->audio.empty() ? self()->audio.front() : nullptr;
}
TextWidget* GameObject::text() const {
  return alive() ? self()->text.get() : nullptr;
}
ImageWidget* GameObject::image() const {
  return alive() ? self()->image.get() : nullptr;
}
Button* GameObject::button() const {
  return alive() ? self()->button.get() : nullptr;
}
ParticleEffect* GameObject::particles() const {
  return alive() ? self()->particles.get() : nullptr;
}
const std::vector<Collider>& GameObject::colliders() const {
  return alive() ? self()->colliders : kNoColliders;
}
void GameObject::setColliderTrigger(size_t index, bool trigger) {
  // A bad index or an unchanged flag returns before the hook, so onCollidersChanged runs only when
  // a collider really changed.
  if (!alive() || index >= self()->colliders.size() || self()->colliders[index].trigger == trigger) return;
  self()->colliders[index].trigger = trigger;
  self()->engine->onCollidersChanged(self());
}
const std::vector<Behaviour*>& GameObject::behaviours() const {
  return alive() ? self()->behaviours : kNoBehaviours;
}
uint64_t GameObject::serial() const {
  return alive() ? self()->serial : 0;
}

}  // namespace kelso
