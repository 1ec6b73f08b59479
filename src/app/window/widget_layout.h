#pragma once
// Where the scene's widgets go on the screen.
//
// The canvas is the scene's top-level object "Canvas", laid out for a 1280 x 720 screen and
// scaled uniformly to fit the window (centred, the rest letterboxed). A widget's local
// position is in canvas pixels, x to the right and y UP, relative to its parent's point; the
// canvas's own point is the middle of the screen. Scales multiply down the tree; a zero in any
// axis hides the widget and its children. Images and buttons are centred on their point (a
// gauge's left end sits on it, so scaling x shortens it to the right), sized by their sprite.
// A text inside an image or button is centred in it and wrapped to its width; any other text
// has its top-left corner on its point and wraps at the mirror of its point about the middle
// (right of the middle: at the canvas's right edge). A widget whose point lies beyond the
// canvas is not drawn and takes no clicks. The font size is
// scaled by the widget's vertical scale. Drawing order is the tree order, parents first.
#include <functional>
#include <string>
#include <vector>

#include "app/window/sprites.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace kelso::window {

inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, top-left origin, y down
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Canvas to screen: uniform scale, centred.
struct CanvasMap {
  float scale = 1, originX = 0, originY = 0;  // screen point of the canvas middle
  static CanvasMap fit(int screenW, int screenH);
  float toScreenX(float cx) const { return originX + cx * scale; }
  float toScreenY(float cy) const { return originY - cy * scale; }
};

struct PanelItem {
  Rect rect;
  Color color;
  PanelShape shape = PanelShape::Round;
  std::string glyph;
  bool greyed = false;
};

struct TextItem {
  std::string text;
  Color color;
  float px = 24;       // font size in screen pixels
  float x = 0, y = 0;  // top-left (or middle when centred), screen pixels
  float wrap = 0;      // wrap width in screen pixels
  bool centred = false;
};

struct ButtonItem {
  Rect rect;
  GameObject object;
  bool enabled = true;
};

struct UiFrame {
  // Panels and texts in drawing order; a text's index says which panels lie under it.
  struct Item {
    bool isText = false;
    PanelItem panel;
    TextItem text;
  };
  std::vector<Item> items;
  std::vector<ButtonItem> buttons;  // front-most last
};

// Whether a button takes clicks: the front end greys out what cannot be used.
using ButtonEnabled = std::function<bool(GameObject button)>;

UiFrame layoutCanvas(GameObject canvas, const CanvasMap& map, const ButtonEnabled& enabled);

// Shown in the sense of the game: every scale on the way up non-zero and on the canvas.
bool widgetVisible(GameObject widget, const CanvasMap& map, int screenW, int screenH);

}  // namespace kelso::window
