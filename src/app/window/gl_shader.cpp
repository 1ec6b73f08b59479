/*
 * Builds a GL program from one vertex and one fragment source. Each stage is compiled from four
 * joined strings, the two are linked, and both steps go through the same status check, which
 * throws with the driver's log.
 */
#include "app/window/gl_shader.h"

#include <stdexcept>
#include <vector>

namespace kelso::window {

namespace {

// Shaders and programs report a failed step alike; only the calls that ask differ.
struct StatusCalls {
  void (*getIv)(GLuint, GLenum, GLint*);
  void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*);
  void (*destroy)(GLuint);
};

// Throws with the driver's log, after deleting `id`, when its `status` says the step failed.
void check(GLuint id, GLenum status, const StatusCalls& calls, const std::string& what) {
  GLint ok = 0;
  calls.getIv(id, status, &ok);
  if (ok) return;
  GLint len = 0;
  calls.getIv(id, GL_INFO_LOG_LENGTH, &len);
  // The extra byte keeps the text terminated even when the driver reports a log length of 0.
  std::vector<char> log(static_cast<size_t>(len) + 1);
  calls.getLog(id, len, nullptr, log.data());
  // Deleted here because a constructor that throws never gets its destructor run.
  calls.destroy(id);
  throw std::runtime_error(what + ": " + log.data());
}

GLuint compile(GLenum kind, const char* version, const char* defines, const char* src, const std::string& name) {
  GLuint s = glCreateShader(kind);
  // GLSL wants the version line before anything else, so the defines and the inputs follow it.
  // Only the vertex stage gets the inputs.
  const char* parts[] = {version, defines, kind == GL_VERTEX_SHADER ? kVertexInputs : "", src};
  glShaderSource(s, 4, parts, nullptr);
  glCompileShader(s);
  check(s, GL_COMPILE_STATUS, {glGetShaderiv, glGetShaderInfoLog, glDeleteShader}, "shader " + name);
  return s;
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source, const char* version) {
  const std::string name = source.name;
  GLuint vs = compile(GL_VERTEX_SHADER, version, source.defines, source.vertex, name + " (vertex)");
  GLuint fs = compile(GL_FRAGMENT_SHADER, version, source.defines, source.fragment, name + " (fragment)");
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion and lives until its program goes, so both can
  // be released before the link is checked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  check(id_, GL_LINK_STATUS, {glGetProgramiv, glGetProgramInfoLog, glDeleteProgram}, "program " + name);
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace kelso::window
