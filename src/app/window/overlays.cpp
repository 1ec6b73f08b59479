/*
 * Lays out and draws the front end's screens, from the backdrop forward. Positions are written in
 * canvas units, with the origin at the centre and y up, and become pixels through CanvasMap.
 * pauseItems and adItems supply the rectangles the buttons are drawn with, and itemAt tests a
 * point against such a list, so clicks and drawing can share one layout as long as both use the
 * same map.
 */
#include "app/window/overlays.h"

#include <cmath>
#include <iterator>

#include "app/window/labels.h"

namespace kelso::window {

// A Rect starts at its top left, and y is up on the canvas, so the top edge is cy + h / 2. For (0,
// 170, 420, 64) that corner is canvas (-210, 202).
Rect canvasRect(const CanvasMap& m, float cx, float cy, float w, float h) {
  return Rect{m.toScreenX(cx - w / 2), m.toScreenY(cy + h / 2), w * m.scale, h * m.scale};
}

// item.rect is already in pixels; only the text size still needs the scale.
void drawMenuButton(UiRenderer& ui, const MenuItem& item, const CanvasMap& m, const Color& color) {
  ui.panel(PanelItem{item.rect, color, PanelShape::Round, "", false});
  ui.text(TextItem{item.label, Color::white(), 28 * m.scale, item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2, 0, true});
}

std::vector<MenuItem> pauseItems(const PauseView& v, const CanvasMap& m) {
  const Language l = v.language;
  // The caption is in the menu's language but the name is that of the chosen one, and the two can
  // differ.
  std::string lang = label("language", l) + label("language-name", v.chosen);
  // Rounded, so that a product just under a whole number does not show one percent too few.
  std::string vol = label("volume", l) + std::to_string(static_cast<int>(std::lround(v.volume * 100))) + "%";
  // The order matters: PauseView::focus is an index into this list, from 0 for resume to 6 for
  // quit. Rows are 80 units apart and 64 high, which leaves gaps of 16.
  return {
      {"resume", label("resume", l), canvasRect(m, 0, 170, 420, 64)},
      {"language", lang, canvasRect(m, 0, 90, 420, 64)},
      {"volume-down", label("volume-down", l), canvasRect(m, -250, 10, 64, 64)},
      {"volume", vol, canvasRect(m, 0, 10, 420, 64)},
      {"volume-up", label("volume-up", l), canvasRect(m, 250, 10, 64, 64)},
      {"keys", label("keys", l), canvasRect(m, 0, -70, 420, 64)},
      {"quit", label("quit", l), canvasRect(m, 0, -150, 420, 64)},
  };
}

void drawPause(UiRenderer& ui, const PauseView& v, const CanvasMap& m, int w, int h) {
  // Covers the whole window in pixels, not just the canvas, and lets the game show through.
  ui.fill(Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, Color{0, 0, 0, 0.55f});
  ui.text(TextItem{label("paused", v.language), Color::white(), 48 * m.scale, m.toScreenX(0), m.toScreenY(260), 0, true});
  auto items = pauseItems(v, m);
  for (size_t i = 0; i < items.size(); ++i) {
    drawMenuButton(ui, items[i], m, Color{0.2f, 0.3f, 0.55f, 0.95f});
    // A focus outside the list draws no rim.
    if (static_cast<int>(i) == v.focus) drawFocus(ui, items[i].rect, m.scale);
  }
  if (v.languagePending)
    ui.text(
        TextItem{label("language-pending", v.language), Color{1, 0.9f, 0.5f, 1}, 22 * m.scale, m.toScreenX(0), m.toScreenY(-210), 0, true});
  ui.text(
      TextItem{label("pause-help", v.language), Color{0.85f, 0.85f, 0.85f, 1}, 20 * m.scale, m.toScreenX(0), m.toScreenY(-260), 0, true});
}

std::vector<MenuItem> adItems(Language lang, const CanvasMap& m) {
  return {{"close-ad", label("close-ad", lang), canvasRect(m, 0, -120, 300, 64)}};
}

// The backdrop is opaque, unlike the pause menu's. `unit` is printed as given, while the other
// words come from label.
void drawAdCard(UiRenderer& ui, Language lang, const std::string& unit, const CanvasMap& m, int w, int h) {
  ui.fill(Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, Color{0.08f, 0.08f, 0.1f, 1});
  ui.panel(PanelItem{canvasRect(m, 0, 40, 900, 420), Color{0.95f, 0.95f, 0.9f, 1}, PanelShape::Round, "", false});
  ui.text(TextItem{label("ad", lang), Color{0.1f, 0.1f, 0.1f, 1}, 56 * m.scale, m.toScreenX(0), m.toScreenY(150), 0, true});
  ui.text(TextItem{label("ad-simulated", lang), Color{0.3f, 0.3f, 0.3f, 1}, 26 * m.scale, m.toScreenX(0), m.toScreenY(70), 0, true});
  ui.text(TextItem{unit, Color{0.4f, 0.4f, 0.4f, 1}, 20 * m.scale, m.toScreenX(0), m.toScreenY(20), 0, true});
  for (const MenuItem& item : adItems(lang, m)) drawMenuButton(ui, item, m, Color{0.7f, 0.2f, 0.2f, 1});
}

// Draws text alone, with no backdrop of its own.
void drawTitle(UiRenderer& ui, Language lang, const CanvasMap& m) {
  ui.text(TextItem{"Kelso", Color{1, 0.95f, 0.7f, 1}, 120 * m.scale, m.toScreenX(0), m.toScreenY(210), 0, true});
  ui.text(TextItem{label("subtitle", lang), Color::white(), 30 * m.scale, m.toScreenX(0), m.toScreenY(120), 0, true});
}

void drawEnding(UiRenderer& ui, Language lang, const CanvasMap& m) {
  const Color ink{0.25f, 0.15f, 0.05f, 1};
  ui.text(TextItem{label("ending-title", lang), ink, 96 * m.scale, m.toScreenX(0), m.toScreenY(190), 0, true});
  const char* lines[] = {"ending-1", "ending-2", "ending-3"};
  // The lines sit at canvas y 60, 4 and -52.
  for (size_t i = 0; i < std::size(lines); ++i)
    ui.text(TextItem{label(lines[i], lang), ink, 34 * m.scale, m.toScreenX(0), m.toScreenY(60 - 56.0f * static_cast<float>(i)), 0, true});
  ui.text(TextItem{label("ending-thanks", lang), Color{0.6f, 0.1f, 0.1f, 1}, 44 * m.scale, m.toScreenX(0), m.toScreenY(-190), 0, true});
}

// The marker's position is used directly as pixels. Its angle is taken with y down, so a quarter
// turn points to the bottom of the screen.
void drawEdgeMarker(UiRenderer& ui, const EdgeMarker& m, float scale) {
  // The enemies' own red: a disc with a point toward him (the enemy), on a dark rim.
  const Color red{0.95f, 0.15f, 0.35f, 0.95f};
  // Pointing straight along an axis, the diamond spans 14 to 34 units from the centre: its inner
  // end overlaps the disc of radius 17 and the rest sticks out as the point.
  const float r = 17 * scale, tip = 24 * scale, dot = 10 * scale;
  const float dx = std::cos(m.angle), dy = std::sin(m.angle);
  ui.panel(PanelItem{Rect{m.x - r - 2 * scale, m.y - r - 2 * scale, 2 * r + 4 * scale, 2 * r + 4 * scale}, Color{0.1f, 0, 0.05f, 0.7f},
                     PanelShape::Circle, "", false});
  ui.panel(PanelItem{Rect{m.x - r, m.y - r, 2 * r, 2 * r}, red, PanelShape::Circle, "", false});
  ui.panel(PanelItem{Rect{m.x + dx * tip - dot, m.y + dy * tip - dot, 2 * dot, 2 * dot}, red, PanelShape::Diamond, "", false});
  ui.text(TextItem{"!", Color::white(), 26 * scale, m.x, m.y, 0, true});
}

// The four strips lie outside the rectangle. The top and bottom ones are longer by t at each end
// to fill the corners, so no strips overlap.
void drawFocus(UiRenderer& ui, const Rect& r, float scale) {
  const float t = 3 * scale;
  const Color c{1, 1, 0.6f, 1};
  ui.fill(Rect{r.x - t, r.y - t, r.w + 2 * t, t}, c);
  ui.fill(Rect{r.x - t, r.y + r.h, r.w + 2 * t, t}, c);
  ui.fill(Rect{r.x - t, r.y, t, r.h}, c);
  ui.fill(Rect{r.x + r.w, r.y, t, r.h}, c);
}

// The result points into `items`, so the list must outlive it and stay unchanged. Where rectangles
// overlap, the earlier item wins.
const MenuItem* itemAt(const std::vector<MenuItem>& items, float x, float y) {
  for (const MenuItem& i : items)
    if (i.rect.contains(x, y)) return &i;
  return nullptr;
}

}  // namespace kelso::window
