/*
 * Holds the table of actions and the key each one has now, and converts those keys to and from
 * settings JSON. A KeyBindings keeps one key per table row in the same order, so an action's index
 * means the same thing in both. The bindings start as the defaults and change through bind, which
 * swaps keys rather than leaving two actions on one.
 */
#include "app/window/key_bindings.h"

#include <map>

namespace kelso::window {

// Each action lists its arrow, press handler, release handler, action button and pause flag, in
// that order. Row order is also the order of the keys page.
const std::vector<BoundAction>& boundActions() {
  static const std::vector<BoundAction> table = {
      {"walk-left", SDLK_LEFT, {Key::Left, "", "", -1, false}},
      {"walk-right", SDLK_RIGHT, {Key::Right, "", "", -1, false}},
      {"walk-up", SDLK_UP, {Key::Up, "", "", -1, false}},
      {"walk-down", SDLK_DOWN, {Key::Down, "", "", -1, false}},
      {"sword", SDLK_z, {{}, "ShowdOn", "", -1, false}},
      {"magic", SDLK_x, {{}, "MagicOn", "MagicOff", -1, false}},
      {"select", SDLK_c, {{}, "BTsel", "", -1, false}},
      {"pause", SDLK_ESCAPE, {{}, "", "", -1, true}},
      {"button-1", SDLK_1, {{}, "", "", 0, false}},
      {"button-2", SDLK_2, {{}, "", "", 1, false}},
      {"button-3", SDLK_3, {{}, "", "", 2, false}},
      {"button-4", SDLK_4, {{}, "", "", 3, false}},
      {"button-5", SDLK_5, {{}, "", "", 4, false}},
      {"button-6", SDLK_6, {{}, "", "", 5, false}},
  };
  return table;
}

std::string keyName(SDL_Keycode k) {
  return k == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(k));
}

std::optional<SDL_Keycode> keyFromName(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // SDL's own lookup reads the keymap of a started video system; the names are read back from
  // the keycodes instead. Downwards, so that "Z" is the key z and not the shifted character.
  for (SDL_Keycode k = 127; k > 0; --k)
    if (keyName(k) == name) return k;
  // Keys outside ASCII, such as the arrows, are found by scancode. That lookup ignores case, so
  // the name is compared again below: "Left" passes, "left" does not.
  const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
  if (sc == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  const SDL_Keycode k = SDL_SCANCODE_TO_KEYCODE(sc);
  if (keyName(k) != name) return std::nullopt;
  return k;
}

KeyBindings::KeyBindings() {
  for (const BoundAction& a : boundActions()) keys_.push_back(a.defaultKey);
}

const KeyAction* KeyBindings::actionOf(SDL_Keycode k) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == k) return &boundActions()[i].action;
  return nullptr;
}

// Takes 0 to 5 only, as -1 marks the rows that are not action buttons.
SDL_Keycode KeyBindings::keyOfActionButton(int n) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (boundActions()[i].action.actionButton == n) return keys_[i];
  return SDLK_UNKNOWN;
}

// With the sword moved to Space, Z comes back as Space; Enter is nobody's default and passes
// unchanged.
SDL_Keycode KeyBindings::fromDefaultKey(SDL_Keycode k) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (boundActions()[i].defaultKey == k) return keys_[i];
  return k;
}

// Giving X to the sword (index 4) while magic (5) has it moves magic to Z and returns 5. Binding
// an action to its own key changes nothing and returns -1.
int KeyBindings::bind(size_t action, SDL_Keycode k) {
  int other = -1;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (i != action && keys_[i] == k) {
      keys_[i] = keys_[action];
      other = static_cast<int>(i);
    }
  keys_[action] = k;
  return other;
}

KeyBindings parseKeyBindings(const nlohmann::json& j, std::vector<std::string>& warnings) {
  KeyBindings out;
  if (!j.is_object()) {
    warnings.push_back("\"keys\": expected an object of action names and key names; keeping the default keys");
    return out;
  }
  // Entries are collected before any is bound, so a doubled key is known before it can displace
  // another action.
  std::map<size_t, SDL_Keycode> chosen;
  std::map<SDL_Keycode, std::vector<std::string>> byKey;
  const auto& actions = boundActions();
  for (auto it = j.begin(); it != j.end(); ++it) {
    size_t index = actions.size();
    for (size_t i = 0; i < actions.size(); ++i)
      if (it.key() == actions[i].id) index = i;
    const std::string where = "\"keys\": \"" + it.key() + "\": ";
    if (index == actions.size()) {
      warnings.push_back(where + "unknown action; ignored");
      continue;
    }
    std::optional<SDL_Keycode> k = it->is_string() ? keyFromName(it->get<std::string>()) : std::nullopt;
    if (!k) {
      warnings.push_back(where + (it->is_string() ? "unknown key \"" + it->get<std::string>() + "\"" : "expected a key name") +
                         "; keeping its default key");
      continue;
    }
    chosen[index] = *k;
    byKey[*k].push_back(it.key());
  }
  for (auto& [index, k] : chosen) {
    if (byKey[k].size() > 1) {
      if (byKey[k].front() == actions[index].id)  // once for the pair
        warnings.push_back("\"keys\": \"" + keyName(k) + "\" is given to \"" + byKey[k][0] + "\" and \"" + byKey[k][1] +
                           "\"; keeping their default keys");
      continue;
    }
    // The chosen keys left here are distinct, so a later bind cannot take a key from an earlier
    // one. An action without an entry can still move: "sword": "X" alone puts magic on Z.
    out.bind(index, k);
  }
  return out;
}

nlohmann::ordered_json keyBindingsJson(const KeyBindings& b) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  const auto& actions = boundActions();
  // After such a swap both actions differ from their defaults, so both are written.
  for (size_t i = 0; i < actions.size(); ++i)
    if (b.keyOf(i) != actions[i].defaultKey) j[actions[i].id] = keyName(b.keyOf(i));
  return j;
}

}  // namespace kelso::window
