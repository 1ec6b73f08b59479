/*
 * Owns an offscreen framebuffer with a colour and a depth renderbuffer, and copies the bound
 * framebuffer into an RGB image. Construction leaves the new target bound, and readPixels reads
 * whatever is bound at the time, so bind the target before drawing and reading.
 */
#include "app/window/gl_target.h"

#include <cstring>
#include <stdexcept>

namespace kelso::window {

GlTarget::GlTarget(int width, int height) : w_(width), h_(height) {
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("OpenGL: offscreen framebuffer incomplete");
}

GlTarget::~GlTarget() {
  // Whatever was bound before, the default framebuffer is bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteFramebuffers(1, &fbo_);
}

void GlTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

Image readPixels(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  // Read as RGBA, a format and type pair that OpenGL ES also accepts for such buffers; the alpha
  // is dropped below.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  img.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // OpenGL's first row is the bottom one: with a height of 3, image row 0 comes from row 2.
    const uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    uint8_t* dst = img.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return img;
}

}  // namespace kelso::window
