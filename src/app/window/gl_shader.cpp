#include "app/window/gl_shader.h"

#include <stdexcept>
#include <vector>

namespace kelso::window {

namespace {

GLuint compile(GLenum kind, const char* src, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error("shader " + name + ": " + log.data());
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSrc, const char* fragmentSrc, const std::string& name) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSrc, name + " (vertex)");
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSrc, name + " (fragment)");
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glBindAttribLocation(id_, 0, "aPos");
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetProgramInfoLog(id_, len, nullptr, log.data());
    glDeleteProgram(id_);
    throw std::runtime_error("program " + name + ": " + log.data());
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace kelso::window
