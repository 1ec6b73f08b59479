#pragma once
// Handles to scene objects. A handle turns null once its object is gone, so logic keeps
// handles, never raw pointers, across frames.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace kelso {

struct ObjectRecord;  // engine-owned

// The part of an object's record that a handle checks, so that the check is inline: the engine's
// record begins with it.
struct ObjectLife {
  uint32_t gen = 1;
  bool live = false;
};
class Behaviour;
class RigidBody;
class Animator;
class AudioSource;
class TextWidget;
class ImageWidget;
class Button;
class ParticleEffect;
struct Collider;

class GameObject {
 public:
  GameObject() = default;
  GameObject(ObjectLife* rec, uint32_t gen) : rec_(rec), gen_(gen) {}

  bool alive() const { return rec_ && rec_->live && rec_->gen == gen_; }
  explicit operator bool() const { return alive(); }
  bool operator==(const GameObject& o) const { return rec_ == o.rec_ && gen_ == o.gen_; }

  const std::string& name() const;
  void setName(const std::string& name);
  const std::string& tag() const;
  void setTag(const std::string& tag);
  // Own flag and the flags of all parents.
  bool active() const;
  bool activeSelf() const;
  void setActive(bool on);
  // Removal requested for the end of this frame (or after a delay) but not done yet.
  bool removing() const;

  // Transform. World values go through the parents; local values are relative to the parent.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Vec3 localPosition() const;
  void setLocalPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Quat localRotation() const;
  void setLocalRotation(const Quat& q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vec3& deg) { setRotation(Quat::euler(deg)); }
  float yaw() const { return eulerAngles().y; }
  Vec3 localScale() const;
  void setLocalScale(const Vec3& s);
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  // Moves along the object's own axes.
  void translate(const Vec3& local);
  void translateWorld(const Vec3& world);
  // Turns about the world axes by Euler degrees (z, then x, then y).
  void rotate(const Vec3& deg);
  // Turns about the line through `point` along `axis` (world), moving the position too.
  void rotateAround(const Vec3& point, const Vec3& axis, float deg);
  // Turns so that forward points at `target` (a full turn in three dimensions).
  void lookAt(const Vec3& target, const Vec3& up = Vec3::up());

  GameObject parent() const;
  // Keeps the world pose when `keepWorld`, else keeps the local values.
  void setParent(GameObject parent, bool keepWorld = true);
  std::vector<GameObject> children() const;
  GameObject firstChild() const;
  // Child by name, direct children only.
  GameObject child(const std::string& name) const;

  // Components; null when the object has none.
  RigidBody* rigidBody() const;
  Animator* animator() const;
  const std::vector<AudioSource*>& audioSources() const;
  AudioSource* audio() const;  // the first one
  TextWidget* text() const;
  ImageWidget* image() const;
  Button* button() const;
  ParticleEffect* particles() const;
  const std::vector<Collider>& colliders() const;
  // Turns collider `index` into a trigger volume or back into a solid one; the object's body is
  // rebuilt at once, so its pairs end and its velocity starts from rest.
  void setColliderTrigger(size_t index, bool trigger);
  const std::vector<Behaviour*>& behaviours() const;
  template <class T>
  T* behaviour() const {
    for (Behaviour* b : behaviours())
      if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
  }

  // Creation order in the run; ties between equal names and tags are decided by it.
  uint64_t serial() const;
  // The engine's record (engine/object_record.h defines it).
  ObjectRecord* record() const;

 private:
  ObjectRecord* self() const;
  ObjectLife* rec_ = nullptr;
  uint32_t gen_ = 0;
};

}  // namespace kelso
