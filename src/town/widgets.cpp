/*
 * Finds the town's widgets by name through one lookup, need(), so that a missing object leaves a
 * log line starting with the caller's own label.
 */
#include "town/widgets.h"

#include "state/names.h"

namespace kelso::town {

GameObject need(World& w, const std::string& name, const char* who) {
  GameObject obj = w.find(name);
  if (!obj) w.log(std::string(who) + ": scene \"" + w.sceneName() + "\" has no object \"" + name + "\"");
  return obj;
}

TextWidget* serif(World& w, const char* who) {
  return need(w, names::kSerif, who).text();
}

// The first child that has a text widget wins, so the order of the children matters.
TextWidget* buttonLabel(World& w, int n, const char* who) {
  for (GameObject child : need(w, names::actionButton(n), who).children())
    if (TextWidget* t = child.text()) return t;
  return nullptr;
}

GameObject placeButton(World& w, int n, float y, const char* who) {
  GameObject b = need(w, names::actionButton(n), who);
  b.setLocalPosition({kButtonX, y, 0});
  return b;
}

}  // namespace kelso::town
