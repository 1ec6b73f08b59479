#pragma once
// What the scenes' sprite and material ids look like on screen: no picture files, each id is a
// drawn panel with a size, a colour, an outline shape and an optional glyph.
#include <string>
#include <vector>

#include "platform/resources.h"

namespace kelso::window {

enum class PanelShape { Rect, Round, Circle, Diamond };

struct SpriteLook {
  float width = 64, height = 64;  // pixels of the 1280 x 720 canvas at scale 1
  Color color{0.8f, 0.8f, 0.8f, 1};
  PanelShape shape = PanelShape::Round;
  std::string glyph;         // the label drawn in the middle (an id of labels.h); empty for none
  bool leftPivot = false;    // gauges shrink toward their left end
  bool fillByShare = false;  // a gauge coloured by how full it is
};

// Every sprite id the table knows.
std::vector<std::string> spriteIds();
// Unknown ids get a grey panel, so a new sprite shows up rather than vanishing.
const SpriteLook& spriteLook(const std::string& id);
// A material replaces the panel's colour; empty or unknown ids keep it.
const Color* materialColor(const std::string& id);

}  // namespace kelso::window
