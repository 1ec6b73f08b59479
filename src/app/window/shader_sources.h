#pragma once
// Every shader of the front end, written once for GLSL 3.30 core and ES 3.00 alike (GlProgram
// puts the version line and the vertex inputs in front).
#include <vector>

namespace kelso::window {

struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

extern const ShaderSource kWorldShader;
extern const ShaderSource kUiShader;

const std::vector<ShaderSource>& allShaders();

// The surfaces of the world shader's uMode.
inline constexpr int kModeLit = 0, kModeFloor = 1, kModeGlow = 2, kModeShadow = 3;

}  // namespace kelso::window
