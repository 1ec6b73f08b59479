#pragma once
// The game in a window: SDL2, OpenGL, SDL2_ttf. Placeholder entry until the front end lands.
namespace kelso::window {

// Whether a display can be opened (DISPLAY or WAYLAND_DISPLAY set and SDL's video starts).
bool displayAvailable();

}  // namespace kelso::window
