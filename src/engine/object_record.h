#pragma once
// The engine's own record of a scene object. Handles point here and check the generation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/object.h"

namespace kelso {

class Engine;

// The callbacks the engine calls on every running object: the physics step's and the frame's.
enum CallbackPass { kStepPass, kFramePass, kCallbackPasses };

// The behaviours one pass calls on a record. Nearly every record has one or two, kept in the
// record itself: a pass over the running records then reads no other memory to find them.
class PassList {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Behaviour* operator[](size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }
  void push_back(Behaviour* b) {
    if (count_ < kInline)
      inline_[count_] = b;
    else
      more_.push_back(b);
    ++count_;
  }

 private:
  static constexpr size_t kInline = 2;
  Behaviour* inline_[kInline] = {};
  size_t count_ = 0;
  std::vector<Behaviour*> more_;
};

// How the front end draws an object that has no collider to take a shape from.
struct ShapeHint {
  std::string shape;  // "", "box", "sphere", "capsule"
  Vec3 size = Vec3::one();
  bool hasColor = false;
  Color color;
};

struct ObjectRecord : ObjectLife {
  Engine* engine = nullptr;
  uint64_t serial = 0;
  // Its behaviours whose class has its own callback of a pass, in behaviour order: what the
  // pass calls. Beside the serial, so that a pass reads one line of the record.
  PassList passes[kCallbackPasses];
  std::string name;
  std::string tag = "Untagged";
  std::string templateName;  // the template it was copied from, if any
  bool activeSelf = true;
  bool removing = false;
  bool started = false;
  bool running = false;  // in ObjectIndex::running: started, and active through its parents

  Vec3 localPos;
  Quat localRot;
  Vec3 localScale = Vec3::one();
  GameObject parent;
  std::vector<GameObject> children;

  std::vector<Collider> colliders;
  std::unique_ptr<RigidBody> rigidBody;
  PhysicsBody* body = nullptr;  // static colliders too; null while inactive
  std::unique_ptr<Animator> animator;
  std::vector<std::unique_ptr<AudioSource>> audioOwned;
  std::vector<AudioSource*> audio;
  std::unique_ptr<TextWidget> text;
  std::unique_ptr<ImageWidget> image;
  std::unique_ptr<Button> button;
  std::unique_ptr<ParticleEffect> particles;
  std::vector<std::unique_ptr<Behaviour>> behavioursOwned;
  std::vector<Behaviour*> behaviours;
  std::vector<const ClassInfo*> classes;
  ShapeHint hint;

  GameObject handle() { return GameObject(this, gen); }
};

inline ObjectRecord* GameObject::self() const {
  return static_cast<ObjectRecord*>(rec_);
}
inline ObjectRecord* GameObject::record() const {
  return alive() ? self() : nullptr;
}

}  // namespace kelso
