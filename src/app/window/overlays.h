#pragma once
// The front end's own screens over the game: the drawn title, the pause menu and the
// advertisement card. Each is laid out on the 1280 x 720 canvas and answers clicks by item.
#include <string>
#include <vector>

#include "app/window/camera_view.h"
#include "app/window/ui_renderer.h"
#include "platform/services.h"

namespace kelso::window {

struct MenuItem {
  std::string id;  // "resume", "language", "volume-down", "volume-up", "keys", "quit", "close-ad"
  std::string label;
  Rect rect;  // screen pixels
};

struct PauseView {
  Language language = Language::English;  // the language of the menu's own words
  Language chosen = Language::English;    // the language setting
  bool languagePending = false;           // switched during play: older texts stay until rewritten
  float volume = 0.8f;
  int focus = 0;
  // The keys page, over the menu while open.
  struct KeysPage {
    bool open = false;
    int focus = 0;           // into keysPageItems()
    bool capturing = false;  // the focused action waits for its new key
    std::string line;        // what the last change did
  } keys;
};

std::vector<MenuItem> pauseItems(const PauseView& v, const CanvasMap& map);
void drawPause(UiRenderer& ui, const PauseView& v, const CanvasMap& map, int w, int h);

std::vector<MenuItem> adItems(Language lang, const CanvasMap& map);
void drawAdCard(UiRenderer& ui, Language lang, const std::string& unit, const CanvasMap& map, int w, int h);

void drawTitle(UiRenderer& ui, Language lang, const CanvasMap& map);
// The words on the ending's panel.
void drawEnding(UiRenderer& ui, Language lang, const CanvasMap& map);
// A mark at the screen's edge pointing the way to an enemy off the screen.
void drawEdgeMarker(UiRenderer& ui, const EdgeMarker& m, float scale);

// A canvas rectangle (centre x, y up) in screen pixels.
Rect canvasRect(const CanvasMap& m, float cx, float cy, float w, float h);
void drawMenuButton(UiRenderer& ui, const MenuItem& item, const CanvasMap& m, const Color& color);

// A rim around the item that the keyboard would press.
void drawFocus(UiRenderer& ui, const Rect& r, float scale);

// The item under a point, or null.
const MenuItem* itemAt(const std::vector<MenuItem>& items, float x, float y);

}  // namespace kelso::window
