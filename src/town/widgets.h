#pragma once
// The message panel, the dialogue line and the action buttons that townspeople, counters, the
// buttons' handlers and the bonus payouts share. Widgets are shown and hidden, never disabled:
// the panel by its scale, a button by its local position.
#include <string>

#include "platform/components.h"
#include "platform/object.h"
#include "platform/world.h"

namespace kelso::town {

inline constexpr float kButtonX = 16;
inline constexpr float kButtonHiddenY = -999;
inline const Vec3 kPanelShown{1.3f, 1, 1};

// The named object, or a null handle and a log line naming what the scene lacks.
GameObject need(World& w, const std::string& name, const char* who);
// The text widget of "serif", or null.
TextWidget* serif(World& w, const char* who);
// The text widget among the children of the button "BT<n>", or null.
TextWidget* buttonLabel(World& w, int n, const char* who);
// Button "BT<n>" at (16, y, 0); returns it.
GameObject placeButton(World& w, int n, float y, const char* who);
inline GameObject hideButton(World& w, int n, const char* who) {
  return placeButton(w, n, kButtonHiddenY, who);
}

}  // namespace kelso::town
