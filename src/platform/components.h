#pragma once
// Components the logic reads and sets. Widgets, animation and sound are plain state that the
// front end draws and plays; the rigid body is backed by the physics world.
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/resources.h"

namespace kelso {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum Freeze : unsigned {
  FreezeNone = 0,
  FreezePosX = 1 << 0,
  FreezePosY = 1 << 1,
  FreezePosZ = 1 << 2,
  FreezeRotX = 1 << 3,
  FreezeRotY = 1 << 4,
  FreezeRotZ = 1 << 5,
  FreezePosition = FreezePosX | FreezePosY | FreezePosZ,
  FreezeRotation = FreezeRotX | FreezeRotY | FreezeRotZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

enum class ColliderShape { Box, Sphere, Capsule };

// A collider in the object's local frame. Box uses `size`; sphere `radius`; capsule `radius`,
// `height` (end to end) and `axis` (0 x, 1 y, 2 z).
struct Collider {
  ColliderShape shape = ColliderShape::Box;
  Vec3 center;
  Vec3 size = Vec3::one();
  float radius = 0.5f;
  float height = 2;
  int axis = 1;
  bool trigger = false;
};

struct PhysicsBody;  // engine-owned

// Bodies of these layers pass through each other without a push: an enemy and an enemy's shot
// (whose logic ignores enemies anyway), so that a shooter faster than its own shot is not held
// back behind it. Both still meet walls, the swordsman and his weapons.
enum class BodyLayer { Default, Enemy, EnemyShot };

// Settings of a rigid body as scenes give them.
struct RigidBodySettings {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool kinematic = false;
  unsigned freeze = FreezeNone;
  float friction = 0.6f;
  float restitution = 0;
  bool canSleep = true;
  BodyLayer layer = BodyLayer::Default;
};

class RigidBody {
 public:
  explicit RigidBody(const RigidBodySettings& s) : settings_(s) {}
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& v);
  void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);

  float mass() const { return settings_.mass; }
  void setMass(float m);
  float drag() const { return settings_.drag; }
  void setDrag(float d);
  float angularDrag() const { return settings_.angularDrag; }
  void setAngularDrag(float d);
  bool useGravity() const { return settings_.useGravity; }
  void setUseGravity(bool on);
  bool kinematic() const { return settings_.kinematic; }
  void setKinematic(bool on);
  unsigned freeze() const { return settings_.freeze; }
  void setFreeze(unsigned mask);
  bool sleeping() const;
  void wakeUp();
  const RigidBodySettings& settings() const { return settings_; }

  // Engine side: the body in the physics world, null while the object is inactive.
  PhysicsBody* body = nullptr;

 private:
  RigidBodySettings settings_;
};

// Named triggers and booleans. The front end plays clips from them; the log of fired triggers
// lets tests see what the logic asked for.
class Animator {
 public:
  void setTrigger(const std::string& name) {
    ++triggers_[name];
    lastTrigger_ = name;
  }
  void resetTrigger(const std::string& name) { triggers_.erase(name); }
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  bool getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  int triggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
  }
  const std::string& lastTrigger() const { return lastTrigger_; }
  bool enabled = true;

 private:
  std::map<std::string, int> triggers_;
  std::map<std::string, bool> bools_;
  std::string lastTrigger_;
};

class AudioSource {
 public:
  SoundClip clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;

  void play() {
    playing_ = true;
    ++plays_;
  }
  void stop() { playing_ = false; }
  void playOneShot(const SoundClip& c) { oneShots_.push_back(c); }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }
  // Clips played once since the last drain; the front end takes them to mix.
  const std::vector<SoundClip>& oneShots() const { return oneShots_; }
  std::vector<SoundClip> takeOneShots() { return std::move(oneShots_); }

 private:
  bool playing_ = false;
  int plays_ = 0;
  std::vector<SoundClip> oneShots_;
};

class TextWidget {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 24;
};

class ImageWidget {
 public:
  Sprite sprite;
  Material material;
  Color color = Color::white();
};

// An on-screen button: the handlers it calls, by name, on the behaviours of `target`
// (empty target: the button's own object).
class Button {
 public:
  struct Binding {
    std::string target;
    std::string handler;
  };
  std::vector<Binding> onClick;
  std::string label;
  bool interactable = true;
};

class ParticleEffect {
 public:
  bool playOnAwake = true;
  void play() {
    playing_ = true;
    ++plays_;
  }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  int plays_ = 0;
};

}  // namespace kelso
