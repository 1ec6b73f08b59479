#pragma once
// The pause menu's keys page: every action with its key, then Defaults and Back.
#include <vector>

#include "app/window/key_bindings.h"
#include "app/window/overlays.h"

namespace kelso::window {

// Items 0 to boundActions().size() - 1 are the actions (id: the action's id), then
// "keys-defaults" and "keys-back".
std::vector<MenuItem> keysPageItems(const PauseView& v, const KeyBindings& keys, const CanvasMap& map);
void drawKeysPage(UiRenderer& ui, const PauseView& v, const KeyBindings& keys, const CanvasMap& map, int w, int h);

}  // namespace kelso::window
