#pragma once
// An object's entries as read and checked once from its JSON: a template keeps one and builds
// every copy from it, so a spawn looks up no keys and builds no messages.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object_record.h"
#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/services.h"

namespace kelso {

struct TemplateData;

// A text the player reads: the same in both languages, or one per language, picked when built
// so that a copy follows the language of the moment.
struct LocalText {
  std::string en, ja;
  const std::string& in(Language l) const { return l == Language::Japanese ? ja : en; }
};

// One entry of a behaviour's "fields", in the order they are applied.
struct FieldDesc {
  const ClassInfo::Setter* setter;  // null: the class has no such field (reported when applied)
  const nlohmann::json* value;      // into the JSON the description was read from
  std::string where;                // the field's place, for its messages
};

struct BehaviourDesc {
  const ClassInfo* info;
  std::string path;                     // "... behaviours[i] Class", for messages
  const nlohmann::json* fields;         // null without "fields"; not an object is reported when applied
  std::vector<FieldDesc> fieldEntries;  // when "fields" is an object
};

struct TextDesc {
  LocalText text;
  TextWidget widget;  // everything but the text
};

struct ButtonDesc {
  LocalText label;
  Button widget;  // everything but the label
};

// A template copy placed in a scene, with what the placement sets over the template's own.
struct PlacementDesc {
  const TemplateData* tmpl;
  std::string name;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<bool> active;
};

struct ObjectDesc {
  std::optional<PlacementDesc> placed;  // when set, nothing below is
  std::string name, tag;
  bool active = true;
  std::optional<Vec3> position, scale;
  std::optional<Quat> rotation;
  std::optional<RigidBodySettings> rigidbody;
  std::vector<Collider> colliders;
  bool animator = false;
  std::vector<AudioSource> audio;
  std::optional<TextDesc> text;
  std::optional<ImageWidget> image;
  std::optional<ButtonDesc> button;
  std::optional<ParticleEffect> particles;
  std::optional<ShapeHint> shape;
  std::vector<BehaviourDesc> behaviours;
  std::vector<ObjectDesc> children;
};

}  // namespace kelso
