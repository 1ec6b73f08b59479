// Every shader compiles and links under desktop GL 3.3 core and under GL ES 3.0 (what WebGL 2
// is), from the same source behind the version preamble.
#include <gtest/gtest.h>

#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

#include "app/window/gl_shader.h"
#include "app/window/library_pin.h"
#include "app/window/shader_sources.h"
#include "window/display.h"

namespace kelso::window {
namespace {

// One kind of context to ask SDL for, with the preamble that its shaders are compiled behind; `es`
// is what the driver's version string must confirm.
struct Profile {
  const char* name;
  int profileMask, major, minor;
  const char* version;
  bool es;
};

class ShaderProfiles : public ::testing::TestWithParam<Profile> {};

TEST_P(ShaderProfiles, EveryShaderBuilds) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  const Profile& p = GetParam();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // SDL reads these attributes when it makes the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.profileMask);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
  SDL_Window* win = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_NE(win, nullptr) << SDL_GetError();
  SDL_GLContext ctx = SDL_GL_CreateContext(win);
  // FAIL returns from the test at once, so the window and the video subsystem are released by hand
  // first.
  if (!ctx) {
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    FAIL() << p.name << " context: " << SDL_GetError();
  }
  SDL_GL_MakeCurrent(win, ctx);
  keepLoadedLibraries();  // as the game's own window does, for the sanitizer's sake
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Without this check a driver that answered with the other kind of context could let the shaders
  // pass under the wrong rules.
  EXPECT_EQ(version.find("OpenGL ES") != std::string::npos, p.es) << version;
  for (const ShaderSource& s : allShaders()) {
    // The try is inside the loop so that one broken shader is reported and the rest are still
    // built. Each program also leaves scope here, while its context is current.
    try {
      GlProgram program(s, p.version);
      EXPECT_NE(program.id(), 0u) << s.name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << p.name << ": " << e.what();
    }
  }
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(win);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The profile names hold blanks and dots, which test names may not, so the suffix comes from `es`;
// a second profile with the same flag would clash.
INSTANTIATE_TEST_SUITE_P(Window, ShaderProfiles,
                         ::testing::Values(Profile{"GL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, kGlsl330, false},
                                           Profile{"GL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, kGlslEs300, true}),
                         [](const auto& info) { return info.param.es ? std::string("Es300") : std::string("Core330"); });

}  // namespace
}  // namespace kelso::window
