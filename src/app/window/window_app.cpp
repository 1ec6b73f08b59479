#include "app/window/window_app.h"

#include <cstdlib>

namespace kelso::window {

bool displayAvailable() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

}  // namespace kelso::window
