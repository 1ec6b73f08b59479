/*
 * Holds the fixed looks of the interface as two tables keyed by id, one of sprite looks and one of
 * material colours. Each table is built on its first use and never changes afterwards, so the
 * references and pointers handed out stay valid until the program shuts down. The tables are
 * separate: an id listed in one is not found through the other's lookup. The two lookups also
 * treat an unknown id differently, one giving a default look and the other null.
 */
#include "app/window/sprites.h"

#include <map>

namespace kelso::window {

namespace {

using P = PanelShape;

// Rows fill SpriteLook by position, so reordering its fields would shift values between them. The
// gauges set one more flag than the other rows, which leave that last field to its default. Items
// 0 to 4 repeat the colour and the string of the matching btn-magic rows, differing in alpha,
// shape and the leading numbers, so a change to one probably belongs in both. An id should appear
// once, as the map keeps a single row per key.
const std::map<std::string, SpriteLook>& sprites() {
  static const std::map<std::string, SpriteLook> table = {
      {"gauge-hp", {300, 18, {1, 1, 1, 1}, P::Rect, "", true, true}},
      {"gauge-boss", {400, 18, {1, 1, 1, 1}, P::Rect, "", true, true}},
      {"panel-message", {540, 140, {0.05f, 0.07f, 0.15f, 0.82f}, P::Round, "", false}},
      {"btn-title", {320, 64, {0.22f, 0.32f, 0.6f, 0.95f}, P::Round, "", false}},
      {"btn-action", {400, 64, {0.75f, 0.45f, 0.12f, 0.95f}, P::Round, "", false}},
      {"btn-run", {96, 96, {0.3f, 0.55f, 0.35f, 0.9f}, P::Circle, "run", false}},
      {"btn-sword-1", {120, 120, {0.55f, 0.6f, 0.7f, 0.9f}, P::Circle, "sword-1", false}},
      {"btn-sword-3", {120, 120, {0.4f, 0.6f, 0.9f, 0.9f}, P::Circle, "sword-3", false}},
      {"btn-sword-7", {120, 120, {0.9f, 0.75f, 0.2f, 0.9f}, P::Circle, "sword-7", false}},
      {"btn-select", {72, 72, {0.45f, 0.45f, 0.55f, 0.9f}, P::Round, "select", false}},
      {"btn-magic-none", {104, 104, {0.35f, 0.35f, 0.4f, 0.9f}, P::Circle, "magic-none", false}},
      {"btn-magic-ointment", {104, 104, {0.85f, 0.85f, 0.6f, 0.9f}, P::Circle, "ointment", false}},
      {"btn-magic-bomb", {104, 104, {0.3f, 0.3f, 0.3f, 0.9f}, P::Circle, "bomb", false}},
      {"btn-magic-fire", {104, 104, {0.9f, 0.35f, 0.15f, 0.9f}, P::Circle, "fire", false}},
      {"btn-magic-cure", {104, 104, {0.35f, 0.85f, 0.5f, 0.9f}, P::Circle, "cure", false}},
      {"btn-magic-cure-spent", {104, 104, {0.3f, 0.45f, 0.35f, 0.9f}, P::Circle, "cure", false}},
      {"btn-magic-speed", {104, 104, {0.3f, 0.7f, 0.95f, 0.9f}, P::Circle, "speed", false}},
      {"btn-left", {88, 88, {0.9f, 0.9f, 0.9f, 0.55f}, P::Diamond, "arrow-left", false}},
      {"btn-right", {88, 88, {0.9f, 0.9f, 0.9f, 0.55f}, P::Diamond, "arrow-right", false}},
      {"btn-up", {88, 88, {0.9f, 0.9f, 0.9f, 0.55f}, P::Diamond, "arrow-up", false}},
      {"btn-down", {88, 88, {0.9f, 0.9f, 0.9f, 0.55f}, P::Diamond, "arrow-down", false}},
      {"item-0", {48, 48, {0.85f, 0.85f, 0.6f, 0.95f}, P::Round, "ointment", false}},
      {"item-1", {48, 48, {0.3f, 0.3f, 0.3f, 0.95f}, P::Round, "bomb", false}},
      {"item-2", {48, 48, {0.9f, 0.35f, 0.15f, 0.95f}, P::Round, "fire", false}},
      {"item-3", {48, 48, {0.35f, 0.85f, 0.5f, 0.95f}, P::Round, "cure", false}},
      {"item-4", {48, 48, {0.3f, 0.7f, 0.95f, 0.95f}, P::Round, "speed", false}},
      {"item-5", {48, 48, {0.75f, 0.6f, 0.3f, 0.95f}, P::Round, "key", false}},
      {"item-6", {48, 48, {0.7f, 0.5f, 0.9f, 0.95f}, P::Round, "ring", false}},
      {"item-7", {48, 48, {0.95f, 0.95f, 0.95f, 0.95f}, P::Round, "stone", false}},
      {"item-8", {48, 48, {0.2f, 0.5f, 0.9f, 0.95f}, P::Round, "water", false}},
      {"panel-end", {900, 400, {0.05f, 0.05f, 0.1f, 0.9f}, P::Round, "", false}},
      // The ending and game-over panels veil the whole screen, wherever the scene puts them,
      // under the buttons they hold.
      {"panel-ending", {2560, 1440, {0.97f, 0.9f, 0.7f, 0.92f}, P::Rect, "", false}},
      {"panel-gameover", {2560, 1440, {0.05f, 0.0f, 0.0f, 0.6f}, P::Rect, "", false}},
  };
  return table;
}

const std::map<std::string, Color>& materials() {
  static const std::map<std::string, Color> table = {
      {"panel-key2", {0.8f, 0.8f, 0.85f, 0.95f}},  // silver key
      {"panel-key3", {1.0f, 0.82f, 0.2f, 0.95f}},  // gold key
      {"panel-ring2", {0.5f, 0.7f, 1.0f, 0.95f}},
      {"panel-ring3", {1.0f, 0.5f, 0.7f, 0.95f}},
  };
  return table;
}

}  // namespace

// The ids come out in the map's sorted order, not in the order of the rows: "btn-action" is first,
// although "gauge-hp" heads the table.
std::vector<std::string> spriteIds() {
  std::vector<std::string> out;
  for (const auto& [id, look] : sprites()) out.push_back(id);
  return out;
}

const SpriteLook& spriteLook(const std::string& id) {
  // Unknown ids share this one default look, so the caller gets a valid reference but cannot tell
  // from it that the id was missing.
  static const SpriteLook unknown{};
  auto it = sprites().find(id);
  return it == sprites().end() ? unknown : it->second;
}

// Callers must check for null: "panel-key2" yields its silver, while an id outside the table, such
// as "btn-run", yields nullptr.
const Color* materialColor(const std::string& id) {
  auto it = materials().find(id);
  return it == materials().end() ? nullptr : &it->second;
}

}  // namespace kelso::window
