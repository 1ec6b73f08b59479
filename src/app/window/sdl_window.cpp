/*
 * Owns the SDL video subsystem, one window and its OpenGL context for the lifetime of an
 * SdlWindow. The constructor sets the context attributes, creates the window, then the context,
 * and makes it current; the destructor undoes this in reverse. The remaining methods query or
 * change the live window, converting between window points and drawable pixels where the two
 * differ.
 */
#include "app/window/sdl_window.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/window/library_pin.h"

namespace kelso::window {

namespace {
#ifdef __EMSCRIPTEN__
constexpr int kGlMinor = 0;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr const char* kGlName = "OpenGL ES 3.0 (WebGL 2)";
#else
constexpr int kGlMinor = 3;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr const char* kGlName = "OpenGL 3.3";
#endif
}  // namespace

SdlWindow::SdlWindow(int width, int height, bool hidden, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  // WebGL 2 is OpenGL ES 3.0 and refuses to be asked for anything else.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  // SDL reads these attributes when the window and context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Kelso", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // The reason is copied first, since a later SDL call may replace the error text.
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string(kGlName) + " context: " + why);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // An interval of 1 makes swap() wait for the display's refresh. The result is not checked, so a
  // driver that refuses still gets a window.
  SDL_GL_SetSwapInterval(1);
  keepLoadedLibraries();  // the GL driver is loaded by now
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::drawableSize(int& w, int& h) const {
  SDL_GL_GetDrawableSize(window_, &w, &h);
}

void SdlWindow::pointToDrawable(Sint32& x, Sint32& y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  if (ww <= 0 || wh <= 0) return;
  // The product is taken in 64 bits so it cannot overflow before the division. With a window 1280
  // points wide and a drawable of 2560 pixels, x = 100 becomes 200. A window of zero size leaves
  // the point unchanged.
  x = static_cast<Sint32>(static_cast<int64_t>(x) * dw / ww);
  y = static_cast<Sint32>(static_cast<int64_t>(y) * dh / wh);
}

void SdlWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace kelso::window
