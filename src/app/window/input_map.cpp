/*
 * Pairs held button handlers with their release handlers, and lists the action buttons now visible
 * in screen order, so that a number key can pick one by position.
 */
#include "app/window/input_map.h"

#include <algorithm>
#include <map>

#include "app/window/widget_layout.h"
#include "engine/engine.h"
#include "state/names.h"

namespace kelso::window {

namespace {

const std::map<std::string, std::string>& holds() {
  static const std::map<std::string, std::string> table = {
      {"Lon", "Loff"}, {"Ron", "Roff"}, {"Uon", "Uoff"}, {"Don", "Doff"}, {"MagicOn", "MagicOff"}, {"Losita", "Lhanasita"},
  };
  return table;
}

}  // namespace

std::string releaseHandlerOf(const std::string& press) {
  auto it = holds().find(press);
  return it == holds().end() ? std::string() : it->second;
}

std::vector<GameObject> actionButtonsInView(Engine& engine, int screenW, int screenH) {
  const CanvasMap map = CanvasMap::fit(screenW, screenH);
  std::vector<std::pair<float, GameObject>> shown;
  for (int i = 0; i < names::kActionButtonCount; ++i) {
    GameObject b = engine.find(names::actionButton(i));
    // Height is negated so that an ascending sort puts the top first: y of 3 and 1 become -3 and
    // -1.
    if (b && b.button() && widgetVisible(b, map, screenW, screenH)) shown.push_back({-b.position().y, b});
  }
  // World positions of widgets follow the same tree as the layout, so y orders them on screen.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<GameObject> out;
  for (auto& [y, b] : shown) out.push_back(b);
  return out;
}

}  // namespace kelso::window
