#include "app/window/window_app.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// The window's run, one frame at a time: the desktop calls frame() until it says the run is
// over; the browser cannot block and calls it once per animation frame instead.
class WindowLoop {
 public:
  WindowLoop(const WindowArgs& args, bool hidden)
      : args_(args),
        hidden_(hidden),
        session_(args),
        fixedTime_(session_.script || args.run.seconds || !args.screenshotPath.empty()),
        win_(args.width, args.height, hidden, args.fullscreen),
        fe_(withSound(std::move(session_.fe), !hidden), std::move(session_.script), session_.recorder ? &*session_.recorder : nullptr),
        // A recording is replayed at 1/60 s a frame: played live, the game takes as many of
        // those steps as real time has passed, whatever the display's refresh rate.
        fixedSteps_(session_.recorder && !fixedTime_),
        clicks_(args.clicks),
        last_(std::chrono::steady_clock::now()) {
    if (args.run.seconds)
      lastFrame_ = headless::frameAt(*args.run.seconds);
    else if (!args.screenshotPath.empty())
      lastFrame_ = headless::frameAt(kDefaultScreenshotSeconds);
  }

  // Whether the run goes on after this frame.
  bool frame() {
    if (fe_.quitRequested() || (lastFrame_ && frame_ >= *lastFrame_)) return false;
    pushClicks();
    int w = 0, h = 0;
    win_.drawableSize(w, h);
    if (hidden_) w = args_.width, h = args_.height;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        win_.toggleFullscreen();
        continue;
      }
      if (!hidden_ && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)) win_.pointToDrawable(e.button.x, e.button.y);
      fe_.handle(e, w, h);
    }
    auto t = std::chrono::steady_clock::now();
    float real = std::clamp(std::chrono::duration<float>(t - last_).count(), 0.0f, kMaxFrame);
    last_ = t;
    if (fixedSteps_) {
      for (owed_ += real; owed_ >= kFixedFrame; owed_ -= kFixedFrame) fe_.advance(kFixedFrame);
    } else {
      fe_.advance(fixedTime_ ? kFixedFrame : real);
    }
    if (!hidden_) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      fe_.render(w, h);
      win_.swap();
    }
    ++frame_;
    return true;
  }

  // The screenshot and the dump the options ask for at the end of the run.
  void finish() {
#ifndef __EMSCRIPTEN__
    if (!args_.screenshotPath.empty()) {
      GlTarget target(args_.width, args_.height);
      target.bind();
      fe_.render(args_.width, args_.height);
      writePng(args_.screenshotPath, readPixels(args_.width, args_.height));
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
#endif
    if (!args_.run.dumpPath.empty()) headless::writeDump(fe_.engine(), args_.run.dumpPath);
  }

  FrontEnd& frontEnd() {
    return fe_;
  }

 private:
  // Prepared in place: the log sink points at the session's own log file.
  struct PreparedSession : Session {
    explicit PreparedSession(const WindowArgs& args) { prepare(args, *this); }
  };
  static FrontEndArgs withSound(FrontEndArgs fe, bool sound) {
    fe.sound = sound;
    return fe;
  }

  // Test clicks go through SDL's queue like the player's: down this frame, up the next.
  void pushClicks() {
    const double now = fe_.engine().time();
    for (const Click& c : releases_) pushButton(SDL_MOUSEBUTTONUP, c);
    releases_.clear();
    for (auto it = clicks_.begin(); it != clicks_.end();) {
      if (it->time > now + 1e-6) {
        ++it;
        continue;
      }
      pushButton(SDL_MOUSEBUTTONDOWN, *it);
      releases_.push_back(*it);
      it = clicks_.erase(it);
    }
  }
  static void pushButton(Uint32 type, const Click& c) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = c.x;
    e.button.y = c.y;
    SDL_PushEvent(&e);
  }

  WindowArgs args_;
  bool hidden_;
  PreparedSession session_;
  bool fixedTime_;
  SdlWindow win_;
  FrontEnd fe_;
  bool fixedSteps_;
  float owed_ = 0;
  std::optional<uint64_t> lastFrame_;
  uint64_t frame_ = 0;
  std::vector<Click> clicks_;
  std::vector<Click> releases_;
  std::chrono::steady_clock::time_point last_;
};

#ifdef __EMSCRIPTEN__
WindowLoop* pageLoop = nullptr;

// The page's main loop. A page has nowhere to go back to, so Quit returns to the title.
void browserFrame(void* loop) {
  auto* l = static_cast<WindowLoop*>(loop);
  try {
    if (l->frontEnd().quitRequested()) l->frontEnd().returnToTitle();
    l->frame();
  } catch (...) {
    headless::reportFailure(std::cerr);
    emscripten_cancel_main_loop();
  }
}
#endif

int loop(const WindowArgs& args, bool hidden) {
#ifdef __EMSCRIPTEN__
  // The page's canvas is the picture; the browser build has no PNG writer.
  if (!args.screenshotPath.empty()) throw std::runtime_error("--screenshot: the browser build takes no screenshots");
  if (!hidden) {
    // Lives as long as the page; the main loop below never returns here.
    pageLoop = new WindowLoop(args, hidden);
    emscripten_set_main_loop_arg(browserFrame, pageLoop, 0, true);
  }
#endif
  WindowLoop l(args, hidden);
  while (l.frame()) {
  }
  l.finish();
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
#ifdef __EMSCRIPTEN__
  (void)why;
  return true;  // the page's canvas
#else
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
#endif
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

#ifdef __EMSCRIPTEN__
// The running game's state as `--dump` writes it, from the page (its console or a test):
// Module.ccall("kelso_dump", "number", ["string"], ["/tmp/state.json"]); 0 when written.
extern "C" EMSCRIPTEN_KEEPALIVE int kelso_dump(const char* path) {
  if (!kelso::window::pageLoop) return 1;
  try {
    kelso::headless::writeDump(kelso::window::pageLoop->frontEnd().engine(), path);
    return 0;
  } catch (...) {
    return kelso::headless::reportFailure(std::cerr);
  }
}
#endif
