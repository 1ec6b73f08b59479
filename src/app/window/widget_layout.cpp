#include "app/window/widget_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/components.h"

namespace kelso::window {

namespace {

constexpr float kDefaultButtonW = 320, kDefaultButtonH = 64;
constexpr float kLabelPx = 26;
constexpr float kTextPad = 16;

struct Frame {
  float x = 0, y = 0;  // canvas point
  Vec3 scale = Vec3::one();
  bool hasRect = false;                  // canvas rect of the parent image or button
  float rx = 0, ry = 0, rw = 0, rh = 0;  // rx, ry: left, top (canvas, y up)
};

bool zero(const Vec3& s) {
  return s.x == 0 || s.y == 0 || s.z == 0;
}

// Widgets parked beyond the canvas (hidden buttons at y -999) stay hidden in a window of any
// shape, letterbox included.
bool offCanvas(float x, float y) {
  return std::abs(x) > kCanvasWidth / 2 || std::abs(y) > kCanvasHeight / 2;
}

// Green when full, yellow at half, red when nearly gone.
Color gaugeColor(float share, float alpha) {
  const float t = std::clamp(share, 0.0f, 1.0f);
  if (t > 0.5f) return {1 - (t - 0.5f) * 1.6f, 0.85f, 0.15f, alpha};
  return {1, 0.15f + 1.4f * t, 0.1f, alpha};
}

Color mul(Color a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void walk(GameObject obj, const Frame& parent, const CanvasMap& map, const ButtonEnabled& enabled, UiFrame& out) {
  if (!obj.activeSelf()) return;
  Vec3 lp = obj.localPosition();
  Vec3 ls = obj.localScale();
  Frame f;
  f.x = parent.x + parent.scale.x * lp.x;
  f.y = parent.y + parent.scale.y * lp.y;
  f.scale = scaleEach(parent.scale, ls);
  if (zero(f.scale) || offCanvas(f.x, f.y)) return;

  ImageWidget* image = obj.image();
  Button* button = obj.button();
  if (image || button) {
    const SpriteLook& look = image ? spriteLook(image->sprite.id) : spriteLook("");
    float w = (image ? look.width : kDefaultButtonW) * std::abs(f.scale.x);
    float h = (image ? look.height : kDefaultButtonH) * std::abs(f.scale.y);
    f.hasRect = true;
    f.rx = look.leftPivot ? f.x : f.x - w / 2;
    f.ry = f.y + h / 2;
    f.rw = w;
    f.rh = h;
    Rect screen{map.toScreenX(f.rx), map.toScreenY(f.ry), w * map.scale, h * map.scale};
    bool on = !button || (button->interactable && (!enabled || enabled(obj)));
    if (image) {
      Color c = mul(look.color, image->color);
      if (const Color* m = materialColor(image->material.id)) c = mul(look.color, *m);
      if (look.leftPivot) {
        // A gauge reads at a glance: its full length is shown dark behind it, and it turns from
        // green through yellow to red as it runs down.
        const float full = look.width * std::abs(parent.scale.x) * map.scale, rim = 3 * map.scale;
        UiFrame::Item back;
        back.panel = PanelItem{Rect{screen.x - rim, screen.y - rim, full + 2 * rim, screen.h + 2 * rim}, Color{0.05f, 0.05f, 0.08f, 0.75f},
                               PanelShape::Rect, "", false};
        out.items.push_back(back);
        if (look.fillByShare) c = gaugeColor(std::abs(ls.x), c.a);
      }
      UiFrame::Item item;
      item.panel = PanelItem{screen, c, look.shape, look.glyph, !on};
      out.items.push_back(item);
    }
    if (button) {
      if (!image) {
        UiFrame::Item item;
        item.panel = PanelItem{screen, spriteLook("btn-title").color, PanelShape::Round, "", !on};
        out.items.push_back(item);
      }
      if (!button->label.empty()) {
        UiFrame::Item item;
        item.isText = true;
        item.text = TextItem{button->label,
                             on ? Color::white() : Color{0.6f, 0.6f, 0.6f, 1},
                             kLabelPx * std::abs(f.scale.y) * map.scale,
                             screen.x + screen.w / 2,
                             screen.y + screen.h / 2,
                             screen.w - 2 * kTextPad * map.scale,
                             true};
        out.items.push_back(item);
      }
      out.buttons.push_back(ButtonItem{screen, obj, on});
    }
  }
  if (TextWidget* text = obj.text(); text && !text->text.empty()) {
    UiFrame::Item item;
    item.isText = true;
    float px = text->fontSize * std::abs(f.scale.y) * map.scale;
    if (parent.hasRect) {
      item.text = TextItem{text->text,
                           text->color,
                           px,
                           map.toScreenX(parent.rx + parent.rw / 2),
                           map.toScreenY(parent.ry - parent.rh / 2),
                           (parent.rw - 2 * kTextPad) * map.scale,
                           true};
    } else {
      // Left of the middle a text keeps to the block mirrored about it, so a dialogue line
      // stays inside the panel it is written over; right of it, to the canvas's edge.
      float wrap = ((f.x < 0 ? -2 * f.x : kCanvasWidth / 2 - f.x) - kTextPad) * map.scale;
      item.text = TextItem{text->text, text->color, px, map.toScreenX(f.x), map.toScreenY(f.y), std::max(wrap, 40.0f), false};
    }
    out.items.push_back(item);
  }
  for (GameObject child : obj.children()) walk(child, f, map, enabled, out);
}

}  // namespace

CanvasMap CanvasMap::fit(int screenW, int screenH) {
  CanvasMap m;
  m.scale = std::min(screenW / kCanvasWidth, screenH / kCanvasHeight);
  m.originX = screenW / 2.0f;
  m.originY = screenH / 2.0f;
  return m;
}

UiFrame layoutCanvas(GameObject canvas, const CanvasMap& map, const ButtonEnabled& enabled) {
  UiFrame out;
  if (!canvas || !canvas.active() || zero(canvas.localScale())) return out;
  Frame root;
  root.scale = canvas.localScale();
  for (GameObject child : canvas.children()) walk(child, root, map, enabled, out);
  return out;
}

bool widgetVisible(GameObject widget, const CanvasMap& map, int screenW, int screenH) {
  if (!widget || !widget.active()) return false;
  float x = 0, y = 0;
  std::vector<GameObject> chain;
  for (GameObject o = widget; o; o = o.parent()) chain.push_back(o);
  if (chain.size() < 2) return false;  // the canvas itself, or not under one
  Vec3 scale = chain.back().localScale();
  if (zero(scale)) return false;
  for (size_t i = chain.size() - 1; i-- > 0;) {
    Vec3 lp = chain[i].localPosition();
    x += scale.x * lp.x;
    y += scale.y * lp.y;
    scale = scaleEach(scale, chain[i].localScale());
    if (zero(scale)) return false;
  }
  float sx = map.toScreenX(x), sy = map.toScreenY(y);
  return !offCanvas(x, y) && sx >= 0 && sx < screenW && sy >= 0 && sy < screenH;
}

}  // namespace kelso::window
