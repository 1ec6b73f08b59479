#pragma once
// An offscreen framebuffer to draw a screenshot into, and reading pixels back.
#include <epoxy/gl.h>

#include "app/window/png_io.h"

namespace kelso::window {

class GlTarget {
 public:
  // Throws std::runtime_error when the driver cannot make it.
  GlTarget(int width, int height);
  ~GlTarget();
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;
  void bind() const;
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

// The bound framebuffer's pixels, top row first.
Image readPixels(int width, int height);

}  // namespace kelso::window
