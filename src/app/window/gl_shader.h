#pragma once
// A linked OpenGL program from vertex and fragment source. The sources leave out the "#version"
// line, and the vertex source the position input "aPos": the program puts both in front.
#include <string>

#include <epoxy/gl.h>

namespace kelso::window {

class GlProgram {
 public:
  // Throws std::runtime_error with the driver's log when compiling or linking fails.
  GlProgram(const char* vertexSrc, const char* fragmentSrc, const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace kelso::window
