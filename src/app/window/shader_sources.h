#pragma once
// Every shader of the front end, written once for GLSL 3.30 core and ES 3.00 alike (GlProgram
// puts the version line and the vertex inputs in front). Mesa's software renderer runs both
// sides of every branch for every pixel, so a shader that serves several kinds of drawing is
// built once per kind, with a define choosing its part: each pixel pays only for its own work.
#include <vector>

namespace kelso::window {

struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
  const char* defines;  // lines after the version line: which variant this is
};

// The world's surfaces, each its own program.
inline constexpr int kModeLit = 0, kModeFloor = 1, kModeGlow = 2, kModeShadow = 3;
inline constexpr int kWorldSurfaces = 4;
extern const ShaderSource kWorldShaders[kWorldSurfaces];

// Screen-space drawing: panels by their outline, in the order of PanelShape (Rect, Round,
// Circle, Diamond; a Rect is a plain fill), then text.
inline constexpr int kUiFill = 0, kUiText = 4;
inline constexpr int kUiPasses = 5;
extern const ShaderSource kUiShaders[kUiPasses];

const std::vector<ShaderSource>& allShaders();

}  // namespace kelso::window
