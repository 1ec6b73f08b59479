#pragma once
// What keys and buttons do: what a game key does (key_bindings.h says which key), and which
// button handlers are held (press on button-down, their partner on button-up) rather than clicked.
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/services.h"

namespace kelso {
class Engine;
}

namespace kelso::window {

struct KeyAction {
  std::optional<Key> arrow;  // walks through the engine's key state
  std::string press;         // handler on key-down
  std::string release;       // handler on key-up, if any
  int actionButton = -1;     // 0 to 5: the n-th action button in view
  bool pause = false;        // opens the pause menu
};

// The release handler that belongs to a press handler ("Lon" -> "Loff"), or empty when the
// handler is a plain click.
std::string releaseHandlerOf(const std::string& press);

// "BT0" to "BT5" that are in view, top of the screen first: what keys 1 to 6 press.
std::vector<GameObject> actionButtonsInView(Engine& engine, int screenW, int screenH);

}  // namespace kelso::window
