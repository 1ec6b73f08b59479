#pragma once
// Named assets that scenes hand to the logic: the front end gives them pictures and sounds.
#include <string>

namespace kelso {

struct Sprite {
  std::string id;
  bool operator==(const Sprite&) const = default;
};
struct Material {
  std::string id;
  bool operator==(const Material&) const = default;
};
struct SoundClip {
  std::string id;
  bool operator==(const SoundClip&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
};

struct TemplateData;  // engine-owned description of a template
// A template slot: the name of a template and, once resolved by the loader, its description.
struct TemplateRef {
  std::string name;
  const TemplateData* data = nullptr;
  explicit operator bool() const { return data != nullptr; }
};

}  // namespace kelso
