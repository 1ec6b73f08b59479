#pragma once
// An SDL window with an OpenGL 3.3 core context made current.
#include <SDL.h>

namespace kelso::window {

class SdlWindow {
 public:
  // Throws std::runtime_error with SDL's reason when video, the window or the context fails.
  SdlWindow(int width, int height, bool hidden, bool fullscreen);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* get() const { return window_; }
  void drawableSize(int& w, int& h) const;
  // Mouse positions come in window points; on a high-density screen the drawable has more
  // pixels than that.
  void pointToDrawable(Sint32& x, Sint32& y) const;
  void toggleFullscreen();
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace kelso::window
