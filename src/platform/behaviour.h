#pragma once
// Behaviour classes: logic attached to objects, called back by the engine, configured by data.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object.h"
#include "platform/resources.h"

namespace kelso {

class World;

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  // Once, before the first physics step or frame of the object.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onCollisionEnter(GameObject /*other*/) {}
  virtual void onCollisionExit(GameObject /*other*/) {}
  virtual void onTriggerEnter(GameObject /*other*/) {}
  virtual void onTriggerExit(GameObject /*other*/) {}

  GameObject gameObject() const { return self_; }
  World& world() const { return *world_; }
  const std::string& className() const { return className_; }

  // Set by the engine when it attaches the behaviour.
  void attach(World* w, GameObject self, const std::string& cls) {
    world_ = w;
    self_ = self;
    className_ = cls;
  }

 private:
  World* world_ = nullptr;
  GameObject self_;
  std::string className_;
};

// A data value as the loader hands it to a field: the engine implements it over its files.
// Reading a value of the wrong kind throws DataError naming the entry.
class FieldSource {
 public:
  virtual ~FieldSource() = default;
  virtual int asInt() const = 0;
  virtual float asFloat() const = 0;
  virtual bool asBool() const = 0;
  virtual std::string asString() const = 0;
  virtual TemplateRef asTemplate() const = 0;
  virtual GameObject asObject() const = 0;
  virtual Sprite asSprite() const = 0;
  virtual Material asMaterial() const = 0;
  virtual SoundClip asClip() const = 0;
  virtual size_t size() const = 0;  // of a list; throws if not a list
  virtual const FieldSource& at(size_t i) const = 0;
  // An object's entries, for the blocks of a scene: a missing key or a value that is not an
  // object throws.
  virtual bool isNull() const = 0;
  virtual bool has(const std::string& key) const = 0;
  virtual const FieldSource& get(const std::string& key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
  // Where the value stands in its file ("area: rooms[3]: cell"), for messages.
  virtual const std::string& path() const = 0;
  [[noreturn]] void fail(const std::string& what) const;
};

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void FieldSource::fail(const std::string& what) const {
  throw DataError(path() + ": " + what);
}

// The data of a top-level block of a scene file beyond its objects (a field's rules, say), read
// once per scene load by the reader registered for its key.
class SceneBlock {
 public:
  virtual ~SceneBlock() = default;
};

struct SceneBlockInfo {
  std::string key;
  // Reads and checks the raw block; throws DataError (FieldSource::fail names the entry) to
  // stop the load.
  std::function<std::unique_ptr<SceneBlock>(const FieldSource&)> read;
};

namespace detail {
template <class V>
void readField(V& out, const FieldSource& src);
template <class V>
void readField(std::vector<V>& out, const FieldSource& src) {
  out.clear();
  for (size_t i = 0; i < src.size(); ++i) readField(out.emplace_back(), src.at(i));
}
template <class V, size_t N>
void readField(std::array<V, N>& out, const FieldSource& src) {
  if (src.size() > N) throw DataError("list has " + std::to_string(src.size()) + " entries, at most " + std::to_string(N) + " allowed");
  for (size_t i = 0; i < src.size(); ++i) readField(out[i], src.at(i));
}
template <class V>
void readField(V& out, const FieldSource& src) {
  if constexpr (std::is_same_v<V, int>)
    out = src.asInt();
  else if constexpr (std::is_same_v<V, float>)
    out = src.asFloat();
  else if constexpr (std::is_same_v<V, bool>)
    out = src.asBool();
  else if constexpr (std::is_same_v<V, std::string>)
    out = src.asString();
  else if constexpr (std::is_same_v<V, TemplateRef>)
    out = src.asTemplate();
  else if constexpr (std::is_same_v<V, GameObject>)
    out = src.asObject();
  else if constexpr (std::is_same_v<V, Sprite>)
    out = src.asSprite();
  else if constexpr (std::is_same_v<V, Material>)
    out = src.asMaterial();
  else if constexpr (std::is_same_v<V, SoundClip>)
    out = src.asClip();
  else
    static_assert(sizeof(V) == 0, "field type not configurable from data");
}
}  // namespace detail

struct ClassInfo {
  using Setter = std::function<void(Behaviour&, const FieldSource&)>;
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> make;
  std::map<std::string, Setter> fields;
  std::map<std::string, std::function<void(Behaviour&)>> handlers;
  // Creation order among start-ups of one batch: lower first (the swordsman goes first).
  int startOrder = 0;
  // Run on every behaviour of the class once a scene file is built, fields and blocks in; throws
  // DataError to stop the load (a setting that only makes sense against the scene's blocks).
  std::function<void(const Behaviour&)> checkScene;
  // Whether the class has its own per-step and per-frame callbacks; the engine calls only those.
  bool stepsItself = true;
  bool updatesItself = true;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}
  // Members of a base class of T are allowed, so shared rules can keep their fields.
  template <class V, class C>
  ClassBuilder& field(const std::string& name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields[name] = [member](Behaviour& b, const FieldSource& src) { detail::readField(static_cast<T&>(b).*member, src); };
    return *this;
  }
  template <class C>
  ClassBuilder& handler(const std::string& name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.handlers[name] = [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); };
    return *this;
  }
  template <class C>
  ClassBuilder& checkScene(void (C::*fn)() const) {
    static_assert(std::is_base_of_v<C, T>);
    info_.checkScene = [fn](const Behaviour& b) { (static_cast<const T&>(b).*fn)(); };
    return *this;
  }
  ClassBuilder& startFirst() {
    info_.startOrder = -1;
    return *this;
  }

 private:
  ClassInfo& info_;
};

// A field registered under its member's own name, `.field(KELSO_FIELD(MyMove, pubMoney))`, so
// that the data key and the member cannot drift apart.
#define KELSO_FIELD(Class, member) #member, &Class::member

class ClassRegistry {
 public:
  template <class T>
  ClassBuilder<T> add(const std::string& name) {
    ClassInfo& info = classes_[name];
    info.name = name;
    info.make = [] { return std::make_unique<T>(); };
    // A callback found in Behaviour itself is the empty default.
    info.stepsItself = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
    info.updatesItself = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    return ClassBuilder<T>(info);
  }
  const ClassInfo* find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, ClassInfo>& all() const { return classes_; }

  void addBlock(const std::string& key, std::function<std::unique_ptr<SceneBlock>(const FieldSource&)> read) {
    blocks_[key] = {key, std::move(read)};
  }
  const SceneBlockInfo* findBlock(const std::string& key) const {
    auto it = blocks_.find(key);
    return it == blocks_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ClassInfo> classes_;
  std::map<std::string, SceneBlockInfo> blocks_;
};

}  // namespace kelso
