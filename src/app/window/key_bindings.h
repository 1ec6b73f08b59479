#pragma once
// Which key does what: the player's actions, their default keys, and the bindings he chose in
// the pause menu, kept in settings.json by key name ("Z", "Left", "Space").
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/window/input_map.h"

namespace kelso::window {

struct BoundAction {
  const char* id;  // in settings.json; its label is "key-" + id
  SDL_Keycode defaultKey;
  KeyAction action;
};

// Walk left, right, up, down, sword, magic, select, pause, action buttons 1 to 6.
const std::vector<BoundAction>& boundActions();

// SDL's name of a key; empty for a key it cannot name, which is never bound.
std::string keyName(SDL_Keycode k);
std::optional<SDL_Keycode> keyFromName(const std::string& name);

class KeyBindings {
 public:
  KeyBindings();  // the defaults

  SDL_Keycode keyOf(size_t action) const { return keys_[action]; }
  // The key of the n-th action button in view (0 to 5).
  SDL_Keycode keyOfActionButton(int n) const;
  // The action on key k, or null.
  const KeyAction* actionOf(SDL_Keycode k) const;
  // Controllers speak in the default keys; this is the key that action has now.
  SDL_Keycode fromDefaultKey(SDL_Keycode k) const;
  // Binds k to `action`; an action that had k takes the action's old key. Returns that
  // action's index, or -1 when no other action had k.
  int bind(size_t action, SDL_Keycode k);
  void reset() { *this = KeyBindings(); }
  bool operator==(const KeyBindings&) const = default;

 private:
  std::vector<SDL_Keycode> keys_;
};

// The "keys" entry of settings.json. Each unknown, unnamed or doubled entry keeps its default
// and adds a line to `warnings`; the rest are applied.
KeyBindings parseKeyBindings(const nlohmann::json& j, std::vector<std::string>& warnings);
// Only the bindings that differ from the defaults, so that an untouched file stays as it was.
nlohmann::ordered_json keyBindingsJson(const KeyBindings& b);

}  // namespace kelso::window
