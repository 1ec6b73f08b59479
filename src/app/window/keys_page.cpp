/*
 * Lays out and draws the page where keys are changed. keysPageItems builds the rows from the
 * action table and the current bindings, and drawKeysPage paints those same items, so an item's
 * position in the list is also its focus number: 0 to 13 for the actions, 14 for Defaults, 15 for
 * Back.
 */
#include "app/window/keys_page.h"

#include "app/window/labels.h"

namespace kelso::window {

namespace {

constexpr int kRows = 7;  // two columns of seven actions

}  // namespace

std::vector<MenuItem> keysPageItems(const PauseView& v, const KeyBindings& keys, const CanvasMap& m) {
  const Language l = v.language;
  std::vector<MenuItem> out;
  const auto& actions = boundActions();
  for (size_t i = 0; i < actions.size(); ++i) {
    // Index 7, the pause action, starts the right column at row 0; index 13 lands in its row 6, at
    // y = 200 - 58 * 6 = -148.
    const int col = static_cast<int>(i) / kRows, row = static_cast<int>(i) % kRows;
    // The row waiting for a new key shows dots in place of its old one.
    const bool waiting = v.keys.capturing && v.keys.focus == static_cast<int>(i);
    std::string text = label(std::string("key-") + actions[i].id, l) + ": " + (waiting ? "..." : keyName(keys.keyOf(i)));
    out.push_back({actions[i].id, text, canvasRect(m, col == 0 ? -310.0f : 310.0f, 200.0f - 58.0f * row, 560, 50)});
  }
  out.push_back({"keys-defaults", label("keys-defaults", l), canvasRect(m, -170, -215, 320, 56)});
  out.push_back({"keys-back", label("keys-back", l), canvasRect(m, 170, -215, 320, 56)});
  return out;
}

void drawKeysPage(UiRenderer& ui, const PauseView& v, const KeyBindings& keys, const CanvasMap& m, int w, int h) {
  // The dark backdrop goes first, so that everything else is drawn over it.
  ui.fill(Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, Color{0, 0, 0, 0.7f});
  ui.text(TextItem{label("keys-title", v.language), Color::white(), 44 * m.scale, m.toScreenX(0), m.toScreenY(285), 0, true});
  auto items = keysPageItems(v, keys, m);
  for (size_t i = 0; i < items.size(); ++i) {
    drawMenuButton(ui, items[i], m, Color{0.2f, 0.3f, 0.55f, 0.95f});
    if (static_cast<int>(i) == v.keys.focus) drawFocus(ui, items[i].rect, m.scale);
  }
  // While a key is awaited, the prompt takes the place of the last result line.
  const std::string line = v.keys.capturing ? label("keys-press", v.language) : v.keys.line;
  if (!line.empty()) ui.text(TextItem{line, Color{1, 0.9f, 0.5f, 1}, 24 * m.scale, m.toScreenX(0), m.toScreenY(-270), 0, true});
  ui.text(
      TextItem{label("keys-help", v.language), Color{0.85f, 0.85f, 0.85f, 1}, 20 * m.scale, m.toScreenX(0), m.toScreenY(-315), 0, true});
}

}  // namespace kelso::window
