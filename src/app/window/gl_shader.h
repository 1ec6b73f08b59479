#pragma once
// A linked OpenGL program from a shader's vertex and fragment source. The sources are written once, in
// the part of GLSL that 3.30 core and ES 3.00 share (WebGL 2 takes only the latter): they leave
// out the version line and, in the vertex source, the inputs "aPos" and "aNormal", which the
// program puts in front. A source may be compiled with a few lines of defines after the version
// line, to make one variant of a shared text.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

// The programs of one shader's variants, one per source, each with where its uniforms are
// (`Uniforms` is built from its program). A draw switches program only when it needs another
// variant than the draw before it.
template <class Uniforms>
class ProgramVariants {
 public:
  template <std::size_t N>
  explicit ProgramVariants(const ShaderSource (&sources)[N]) {
    for (const ShaderSource& s : sources) variants_.push_back(std::make_unique<Variant>(s));
  }

  // Makes variant `i`'s program the one in use; its uniforms.
  const Uniforms& use(int i) {
    const Variant& v = *variants_[static_cast<size_t>(i)];
    if (i != current_) {
      glUseProgram(v.program.id());
      current_ = i;
    }
    return v.uniforms;
  }

  // Calls `set(uniforms)` with each variant's program in use in turn, for what they all share
  // over a frame.
  template <class Set>
  void setEach(const Set& set) {
    for (const auto& v : variants_) {
      glUseProgram(v->program.id());
      set(v->uniforms);
    }
    current_ = -1;
  }

 private:
  struct Variant {
    explicit Variant(const ShaderSource& s) : program(s), uniforms(program) {}
    GlProgram program;
    Uniforms uniforms;
  };
  std::vector<std::unique_ptr<Variant>> variants_;
  int current_ = -1;  // the variant whose program is in use, -1 when another may be
};

}  // namespace kelso::window
