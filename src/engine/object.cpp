// Handle operations on scene objects: identity, transform and component access.
#include <algorithm>

#include "engine/engine.h"
#include "engine/object_record.h"
#include "platform/object.h"

namespace kelso {
namespace {
const std::string kEmpty;
const std::vector<AudioSource*> kNoAudio;
const std::vector<Collider> kNoColliders;
const std::vector<Behaviour*> kNoBehaviours;

struct Pose {
  Vec3 pos;
  Quat rot;
  Vec3 scale = Vec3::one();
};

Pose worldPose(const ObjectRecord* r) {
  if (!r->parent.alive()) return {r->localPos, r->localRot, r->localScale};
  Pose p = worldPose(r->parent.record());
  return {p.pos + p.rot * scaleEach(p.scale, r->localPos), p.rot * r->localRot, scaleEach(p.scale, r->localScale)};
}

Vec3 divEach(const Vec3& a, const Vec3& b) {
  auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

bool GameObject::alive() const {
  return rec_ && rec_->live && rec_->gen == gen_;
}

const std::string& GameObject::name() const {
  return alive() ? rec_->name : kEmpty;
}
void GameObject::setName(const std::string& name) {
  if (!alive() || rec_->name == name) return;
  std::string old = std::move(rec_->name);
  rec_->name = name;
  rec_->engine->onRenamed(rec_, old);
}
const std::string& GameObject::tag() const {
  return alive() ? rec_->tag : kEmpty;
}
void GameObject::setTag(const std::string& tag) {
  if (!alive() || rec_->tag == tag) return;
  std::string old = std::move(rec_->tag);
  rec_->tag = tag;
  rec_->engine->onRetagged(rec_, old);
}
bool GameObject::active() const {
  for (const ObjectRecord* r = record(); r; r = r->parent.record())
    if (!r->activeSelf) return false;
  return alive();
}
bool GameObject::activeSelf() const {
  return alive() && rec_->activeSelf;
}
void GameObject::setActive(bool on) {
  if (!alive() || rec_->activeSelf == on) return;
  rec_->activeSelf = on;
  rec_->engine->onActiveChanged(rec_);
}
bool GameObject::removing() const {
  return alive() && rec_->removing;
}

Vec3 GameObject::position() const {
  return alive() ? worldPose(rec_).pos : Vec3{};
}
void GameObject::setPosition(const Vec3& p) {
  if (!alive()) return;
  if (rec_->parent.alive()) {
    Pose pp = worldPose(rec_->parent.record());
    rec_->localPos = divEach(pp.rot.inverse() * (p - pp.pos), pp.scale);
  } else {
    rec_->localPos = p;
  }
  rec_->engine->onPoseChanged(rec_);
}
Vec3 GameObject::localPosition() const {
  return alive() ? rec_->localPos : Vec3{};
}
void GameObject::setLocalPosition(const Vec3& p) {
  if (!alive()) return;
  rec_->localPos = p;
  rec_->engine->onPoseChanged(rec_);
}
Quat GameObject::rotation() const {
  return alive() ? worldPose(rec_).rot : Quat{};
}
void GameObject::setRotation(const Quat& q) {
  if (!alive()) return;
  Quat n = q.normalized();
  rec_->localRot = rec_->parent.alive() ? (worldPose(rec_->parent.record()).rot.inverse() * n).normalized() : n;
  rec_->engine->onPoseChanged(rec_);
}
Quat GameObject::localRotation() const {
  return alive() ? rec_->localRot : Quat{};
}
void GameObject::setLocalRotation(const Quat& q) {
  if (!alive()) return;
  rec_->localRot = q.normalized();
  rec_->engine->onPoseChanged(rec_);
}
Vec3 GameObject::localScale() const {
  return alive() ? rec_->localScale : Vec3{};
}
void GameObject::setLocalScale(const Vec3& s) {
  if (!alive() || rec_->localScale == s) return;
  rec_->localScale = s;
  rec_->engine->onScaleChanged(rec_);
}

void GameObject::translate(const Vec3& local) {
  if (!alive()) return;
  // Enemies and shots step themselves every physics step: a top-level object's local pose is
  // its world pose, so there is no pose to compose.
  if (!rec_->parent.alive()) {
    rec_->localPos = rec_->localPos + rec_->localRot * local;
    rec_->engine->onPoseChanged(rec_);
    return;
  }
  setPosition(position() + rotation() * local);
}
void GameObject::translateWorld(const Vec3& world) {
  setPosition(position() + world);
}
void GameObject::rotate(const Vec3& deg) {
  setRotation(Quat::euler(deg) * rotation());
}
void GameObject::rotateAround(const Vec3& point, const Vec3& axis, float deg) {
  Quat q = Quat::angleAxis(deg, axis);
  Vec3 p = point + q * (position() - point);
  Quat r = q * rotation();
  if (!alive()) return;
  setPosition(p);
  setRotation(r);
}
void GameObject::lookAt(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  if (d.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(d, up));
}

GameObject GameObject::parent() const {
  return alive() ? rec_->parent : GameObject{};
}
void GameObject::setParent(GameObject parent, bool keepWorld) {
  if (!alive()) return;
  for (GameObject p = parent; p.alive(); p = p.parent())
    if (p == *this) return;  // would make a cycle
  Pose world = worldPose(rec_);
  if (rec_->parent.alive()) {
    auto& sib = rec_->parent.record()->children;
    sib.erase(std::remove(sib.begin(), sib.end(), *this), sib.end());
  }
  rec_->parent = parent.alive() ? parent : GameObject{};
  if (rec_->parent.alive()) rec_->parent.record()->children.push_back(*this);
  if (keepWorld) {
    setPosition(world.pos);
    setRotation(world.rot);
    Vec3 ps = rec_->parent.alive() ? worldPose(rec_->parent.record()).scale : Vec3::one();
    rec_->localScale = divEach(world.scale, ps);
  }
  rec_->engine->onActiveChanged(rec_);
  rec_->engine->onPoseChanged(rec_);
}
std::vector<GameObject> GameObject::children() const {
  std::vector<GameObject> out;
  if (!alive()) return out;
  for (const GameObject& c : rec_->children)
    if (c.alive()) out.push_back(c);
  return out;
}
GameObject GameObject::firstChild() const {
  if (!alive()) return {};
  for (const GameObject& c : rec_->children)
    if (c.alive()) return c;
  return {};
}
GameObject GameObject::child(const std::string& name) const {
  if (!alive()) return {};
  for (const GameObject& c : rec_->children)
    if (c.alive() && c.name() == name) return c;
  return {};
}

RigidBody* GameObject::rigidBody() const {
  return alive() ? rec_->rigidBody.get() : nullptr;
}
Animator* GameObject::animator() const {
  return alive() ? rec_->animator.get() : nullptr;
}
const std::vector<AudioSource*>& GameObject::audioSources() const {
  return alive() ? rec_->audio : kNoAudio;
}
AudioSource* GameObject::audio() const {
  return alive() && !rec_->audio.empty() ? rec_->audio.front() : nullptr;
}
TextWidget* GameObject::text() const {
  return alive() ? rec_->text.get() : nullptr;
}
ImageWidget* GameObject::image() const {
  return alive() ? rec_->image.get() : nullptr;
}
Button* GameObject::button() const {
  return alive() ? rec_->button.get() : nullptr;
}
ParticleEffect* GameObject::particles() const {
  return alive() ? rec_->particles.get() : nullptr;
}
const std::vector<Collider>& GameObject::colliders() const {
  return alive() ? rec_->colliders : kNoColliders;
}
void GameObject::setColliderTrigger(size_t index, bool trigger) {
  if (!alive() || index >= rec_->colliders.size() || rec_->colliders[index].trigger == trigger) return;
  rec_->colliders[index].trigger = trigger;
  rec_->engine->onCollidersChanged(rec_);
}
const std::vector<Behaviour*>& GameObject::behaviours() const {
  return alive() ? rec_->behaviours : kNoBehaviours;
}
uint64_t GameObject::serial() const {
  return alive() ? rec_->serial : 0;
}

}  // namespace kelso
