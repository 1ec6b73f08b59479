#pragma once
// A linked OpenGL program from a shader's vertex and fragment source. The sources are written once, in
// the part of GLSL that 3.30 core and ES 3.00 share (WebGL 2 takes only the latter): they leave
// out the version line and, in the vertex source, the inputs "aPos" and "aNormal", which the
// program puts in front. A source may be compiled with a few lines of defines after the version
// line, to make one variant of a shared text.
#include <string>

#include <epoxy/gl.h>

#include "app/window/shader_sources.h"

namespace kelso::window {

inline constexpr const char* kGlslEs300 = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
inline constexpr const char* kGlsl330 = "#version 330 core\n";
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = kGlslEs300;
#else
inline constexpr const char* kGlslVersion = kGlsl330;
#endif
// Attribute 0 the position, 1 the normal, as every mesh lays them out.
inline constexpr const char* kVertexInputs = "layout(location = 0) in vec3 aPos;\nlayout(location = 1) in vec3 aNormal;\n";

class GlProgram {
 public:
  // Throws std::runtime_error with the driver's log when compiling or linking fails. `version`
  // is the build's own unless a test asks for the other one.
  explicit GlProgram(const ShaderSource& source, const char* version = kGlslVersion);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace kelso::window
