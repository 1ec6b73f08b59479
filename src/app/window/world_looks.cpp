/*
 * Gives every tag a fixed look and keeps the colours of enemies and scenery apart. tagLook reads a
 * constant table; enemyFamily and sceneryColor go from RGB to HSV, change the colour there and
 * come back with the alpha untouched. The tables are the only state, and they never change after
 * they are built.
 */
#include "app/window/world_looks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kelso::window {

namespace {

using S = Surface;

// Each row gives colour, surface, scenery and shadow, in the order of TagLook.
const std::map<std::string, TagLook>& tagLooks() {
  static const std::map<std::string, TagLook> table = {
      {"MyTag", {{0.2f, 0.3f, 0.8f, 1}, S::Lit, false, true}},          {"EnemyTag", {{0.85f, 0.2f, 0.3f, 1}, S::Lit, false, true}},
      {"HumanTag", {{0.9f, 0.7f, 0.5f, 1}, S::Lit, false, true}},       {"ShowdTag", {{0.75f, 0.95f, 1.0f, 0.9f}, S::Glow, false, false}},
      {"BomTag", {{1.0f, 0.6f, 0.15f, 0.8f}, S::Glow, false, false}},   {"Fire", {{1.0f, 0.45f, 0.1f, 0.9f}, S::Glow, false, false}},
      {"ConstTag", {{0.55f, 0.5f, 0.45f, 1}, S::Lit, true, false}},     {"CoinTag", {{1.0f, 0.85f, 0.1f, 1}, S::Lit, false, true}},
      {"TresTag", {{0.65f, 0.4f, 0.15f, 1}, S::Lit, true, true}},       {"SaveTag", {{0.5f, 0.9f, 1.0f, 1}, S::Lit, true, false}},
      {"DoorTag", {{0.45f, 0.3f, 0.2f, 1}, S::Lit, true, false}},       {"IventTag", {{0.6f, 0.3f, 0.9f, 0.5f}, S::Glow, true, false}},
      {"BonusTag", {{1.0f, 1.0f, 0.6f, 0.7f}, S::Glow, false, true}},   {"GraundTag", {{0.35f, 0.6f, 0.3f, 1}, S::Floor, true, false}},
      {"WaterTag", {{0.2f, 0.45f, 0.85f, 0.75f}, S::Lit, true, false}}, {"CountTag", {{0.7f, 0.65f, 0.5f, 1}, S::Lit, true, false}},
      {"CountTag2", {{0.6f, 0.55f, 0.7f, 1}, S::Lit, true, false}},
  };
  return table;
}

struct Hsv {
  float h = 0, s = 0, v = 0;  // h in degrees
};

// Orange (1, 0.5, 0) has d = 1 and red greatest, so h = 60 * 0.5 = 30. A grey has no hue and comes
// out with h and s at 0.
Hsv toHsv(const Color& c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
  Hsv o{0, mx > 0 ? d / mx : 0, mx};
  if (d <= 0) return o;
  // Adding 6 before the remainder keeps the hue from going negative: (1, 0, 0.5) gives 5.5, thus
  // 330 degrees.
  if (mx == c.r)
    o.h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
  else if (mx == c.g)
    o.h = 60 * ((c.b - c.r) / d + 2);
  else
    o.h = 60 * ((c.r - c.g) / d + 4);
  return o;
}

// c is the spread between the greatest and least channel, k the middle channel's part of it, and m
// lifts all three. Hue 330 at full s and v gives hp 5.5 and k 0.5, so (1, 0, 0.5).
Color fromHsv(const Hsv& x, float a) {
  const float c = x.v * x.s, hp = std::fmod(x.h + 360, 360.0f) / 60, k = c * (1 - std::abs(std::fmod(hp, 2.0f) - 1)), m = x.v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0:
      r = c, g = k;
      break;
    case 1:
      r = k, g = c;
      break;
    case 2:
      g = c, b = k;
      break;
    case 3:
      g = k, b = c;
      break;
    case 4:
      r = k, b = c;
      break;
    default:
      r = c, b = k;
      break;
  }
  return {r + m, g + m, b + m, a};
}

constexpr float kEnemyHueFrom = 300, kEnemyHueSpan = 60;  // magenta to red

bool inEnemyHues(float h) {
  return h >= kEnemyHueFrom || h < kEnemyHueFrom + kEnemyHueSpan - 360;
}

}  // namespace

// An unknown tag gets the default grey, lit look. The reference is to static data, so callers may
// keep its address.
const TagLook& tagLook(const std::string& tag) {
  static const TagLook untagged{};
  auto it = tagLooks().find(tag);
  return it == tagLooks().end() ? untagged : it->second;
}

Color enemyFamily(const Color& c) {
  Hsv x = toHsv(c);
  // The whole circle is squeezed into the band: green at 120 lands on 320.
  x.h = kEnemyHueFrom + kEnemyHueSpan * x.h / 360;
  // Pale and grey bodies need this floor, or their new hue would hardly show.
  x.s = std::max(x.s, 0.6f);
  // Brightness 0 to 1 becomes 0.5 to 0.95, in the same order.
  x.v = 0.5f + 0.45f * x.v;
  return fromHsv(x, c.a);
}

Color sceneryColor(const Color& c) {
  Hsv x = toHsv(c);
  if (!inEnemyHues(x.h) || x.s < 0.35f) return c;
  // Below the 0.35 tested above, so a second pass leaves the colour as it is.
  x.s = 0.3f;
  return fromHsv(x, c.a);
}

}  // namespace kelso::window
