#include "app/window/window_app.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <SDL.h>

#include "app/headless/dump.h"
#include "app/headless/recorder.h"
#include "app/headless/runner.h"
#include "app/headless/script.h"
#include "app/headless/script_step.h"
#include "app/window/front_end.h"
#include "app/window/gl_target.h"
#include "app/window/sdl_window.h"
#include "engine/environment.h"
#include "engine/prefs/data_folder.h"

namespace kelso::window {

namespace {

using headless::kExitOk;

constexpr float kFixedFrame = 1.0f / 60;
constexpr float kMaxFrame = 0.1f;
constexpr double kDefaultScreenshotSeconds = 1;

struct Session {
  FrontEndArgs fe;
  std::optional<headless::ScriptCursor> script;
  std::optional<headless::Recorder> recorder;
  std::ofstream logFile;
};

// Everything the front end needs that comes from the command line and the disk.
void prepare(const WindowArgs& args, Session& s) {
  std::optional<std::filesystem::path> fromCommandLine;
  if (!args.run.prefsDir.empty()) fromCommandLine = args.run.prefsDir;
  const std::filesystem::path dir = dataFolder(fromCommandLine);
  s.fe.settings = loadSettings(dir);
  for (const std::string& w : s.fe.settings.warnings) std::cerr << "kelso: " << w << "\n";
  s.fe.prefsDir = dir;
  s.fe.engine.seed = args.run.seed;
  s.fe.engine.language = args.run.language ? *args.run.language : s.fe.settings.settings.language.value_or(systemLanguage());
  s.fe.engine.date = args.run.date ? *args.run.date : localToday();
  s.fe.engine.statePath = args.run.statePath;
  s.fe.scene = args.run.scene;
  // The log goes to stdout as in a headless run, and to a file beside the saves.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  s.logFile.open(dir / "kelso.log", std::ios::trunc);
  std::ofstream* file = s.logFile.is_open() ? &s.logFile : nullptr;
  s.fe.engine.logSink = [file](const std::string& line) {
    std::cout << line << '\n' << std::flush;
    if (file) *file << line << '\n' << std::flush;
  };
  if (!args.run.scriptPath.empty()) s.script.emplace(headless::loadScript(args.run.scriptPath));
  if (!args.run.recordPath.empty())
    s.recorder.emplace(
        args.run.recordPath,
        headless::RecordStart{args.run.scene, s.fe.engine.seed, s.fe.engine.language, s.fe.engine.date, args.run.statePath, dir},
        headless::otherFiles(args.run));
}

int loop(const WindowArgs& args, bool hidden) {
  Session s;
  prepare(args, s);
  const bool fixedTime = s.script || args.run.seconds || !args.screenshotPath.empty();
  s.fe.sound = !hidden;
  SdlWindow win(args.width, args.height, hidden, args.fullscreen);
  FrontEnd fe(std::move(s.fe), std::move(s.script), s.recorder ? &*s.recorder : nullptr);
  // A recording is replayed at 1/60 s a frame: played live, the game takes as many of those
  // steps as real time has passed, whatever the display's refresh rate.
  const bool fixedSteps = s.recorder && !fixedTime;
  float owed = 0;

  std::optional<uint64_t> lastFrame;
  if (args.run.seconds)
    lastFrame = headless::frameAt(*args.run.seconds);
  else if (!args.screenshotPath.empty())
    lastFrame = headless::frameAt(kDefaultScreenshotSeconds);
  std::vector<Click> clicks = args.clicks;
  std::vector<Click> releases;
  auto last = std::chrono::steady_clock::now();
  for (uint64_t frame = 0; !fe.quitRequested() && (!lastFrame || frame < *lastFrame); ++frame) {
    const double now = fe.engine().time();
    // Test clicks go through SDL's queue like the player's: down this frame, up the next.
    for (const Click& c : releases) {
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = c.x;
      e.button.y = c.y;
      SDL_PushEvent(&e);
    }
    releases.clear();
    for (auto it = clicks.begin(); it != clicks.end();) {
      if (it->time > now + 1e-6) {
        ++it;
        continue;
      }
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = it->x;
      e.button.y = it->y;
      SDL_PushEvent(&e);
      releases.push_back(*it);
      it = clicks.erase(it);
    }
    int w = 0, h = 0;
    win.drawableSize(w, h);
    if (hidden) w = args.width, h = args.height;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        win.toggleFullscreen();
        continue;
      }
      if (!hidden && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)) win.pointToDrawable(e.button.x, e.button.y);
      fe.handle(e, w, h);
    }
    auto t = std::chrono::steady_clock::now();
    float real = std::clamp(std::chrono::duration<float>(t - last).count(), 0.0f, kMaxFrame);
    last = t;
    if (fixedSteps) {
      for (owed += real; owed >= kFixedFrame; owed -= kFixedFrame) fe.advance(kFixedFrame);
    } else {
      fe.advance(fixedTime ? kFixedFrame : real);
    }
    if (!hidden) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      fe.render(w, h);
      win.swap();
    }
  }
  if (!args.screenshotPath.empty()) {
    GlTarget target(args.width, args.height);
    target.bind();
    fe.render(args.width, args.height);
    writePng(args.screenshotPath, readPixels(args.width, args.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  if (!args.run.dumpPath.empty()) headless::writeDump(fe.engine(), args.run.dumpPath);
  return kExitOk;
}

int guarded(const WindowArgs& args, bool hidden) {
  try {
    return loop(args, hidden);
  } catch (...) {
    return headless::reportFailure(std::cerr);
  }
}

}  // namespace

bool displayAvailable(std::string& why) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    why = "DISPLAY is not set";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("the display refuses the connection: ") + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (name != "x11" && name != "wayland") {
    why = "the display does not answer: SDL chose its video driver \"" + name + "\", which shows no window";
    return false;
  }
  return true;
}

int run(const WindowArgs& args) {
  return guarded(args, false);
}

int screenshot(const WindowArgs& args) {
  return guarded(args, true);
}

int start(const WindowArgs& parsed) {
  // Clicks need the window as the player sees it; a plain screenshot draws offscreen.
  return parsed.screenshotPath.empty() || !parsed.clicks.empty() ? run(parsed) : screenshot(parsed);
}

}  // namespace kelso::window
