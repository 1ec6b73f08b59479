#pragma once
// How each tag of object is drawn in the world: its colour when it has none of its own, its
// surface, whether it is scenery (faded when it stands between the camera and the swordsman)
// and whether it casts a blob shadow.
#include <string>

#include "platform/resources.h"

namespace kelso::window {

enum class Surface {
  Lit,     // lit by the sun and the sky
  Floor,   // lit, with a grid pattern on top
  Glow,    // unlit and bright, additive: magic, the sword wave, sparks
  Shadow,  // a dark soft disc
};

struct TagLook {
  Color color{0.7f, 0.7f, 0.7f, 1};
  Surface surface = Surface::Lit;
  bool scenery = true;
  bool shadow = false;
};

const TagLook& tagLook(const std::string& tag);

// Hues from magenta to red belong to enemies: scenery keeps out of them, and every enemy body
// is moved into them (keeping its shade, so that classes stay apart).
Color enemyFamily(const Color& c);
Color sceneryColor(const Color& c);

}  // namespace kelso::window
