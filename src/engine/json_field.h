#pragma once
// A value of a data file as a behaviour's field or a scene block reads it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/behaviour.h"

namespace kelso {

class Engine;

class JsonField final : public FieldSource {
 public:
  using Lookup = std::function<GameObject(const std::string&)>;
  // A field's value at `path`: its messages are prefixed with the field's place by the loader.
  // `path` is the caller's and must outlive the field.
  JsonField(const nlohmann::json& v, const std::string& path, Engine& e, const Lookup& lookup)
      : v_(v), given_(&path), e_(&e), lookup_(&lookup) {}
  // A scene block's value: it names its own place in every message, and holds no templates or
  // objects.
  JsonField(const nlohmann::json& v, const std::string& path) : v_(v), given_(&path), namesItself_(true) {}

  int asInt() const override;
  float asFloat() const override;
  bool asBool() const override;
  std::string asString() const override { return str("a text"); }
  TemplateRef asTemplate() const override;
  GameObject asObject() const override;
  Sprite asSprite() const override { return {str("a sprite id")}; }
  Material asMaterial() const override { return {str("a material id")}; }
  SoundClip asClip() const override { return {str("a sound clip id")}; }
  size_t size() const override;
  const FieldSource& at(size_t i) const override;
  bool isNull() const override { return v_.is_null(); }
  bool has(const std::string& key) const override { return v_.is_object() && v_.contains(key); }
  const FieldSource& get(const std::string& key) const override;
  std::vector<std::string> keys() const override;
  const std::string& path() const override;

 private:
  // An entry of a list or an object: its path is its parent's and its place, built only when
  // asked for, so that reading a whole list of values builds no texts.
  JsonField(const nlohmann::json& v, const JsonField& parent, size_t index, const std::string* key)
      : v_(v), e_(parent.e_), lookup_(parent.lookup_), namesItself_(parent.namesItself_), parent_(&parent), index_(index), key_(key) {}
  [[noreturn]] void error(const std::string& what) const;
  std::string str(const char* what) const;

  const nlohmann::json& v_;
  const std::string* given_ = nullptr;
  Engine* e_ = nullptr;
  const Lookup* lookup_ = nullptr;
  bool namesItself_ = false;
  const JsonField* parent_ = nullptr;
  size_t index_ = 0;
  const std::string* key_ = nullptr;
  mutable std::string built_;
  mutable std::vector<std::unique_ptr<JsonField>> items_;
  mutable std::map<std::string, std::unique_ptr<JsonField>> members_;
};

}  // namespace kelso
