#include "app/window/window_app.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <SDL.h>

#include "app/headless/dump.h"
#include "app/headless/numbers.h"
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

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& expected) {
  throw std::invalid_argument("option " + option + ": bad value \"" + value + "\": expected " + expected);
}

Click parseClick(const std::string& option, const std::string& v) {
  const size_t comma = v.find(','), at = v.find('@');
  if (comma == std::string::npos || at == std::string::npos || at < comma) bad(option, v, "X,Y@T");
  auto x = headless::parseUnsigned(v.substr(0, comma));
  auto y = headless::parseUnsigned(v.substr(comma + 1, at - comma - 1));
  auto t = headless::parseFinite(v.substr(at + 1));
  if (!x || !y || !t || *t < 0 || *x > 100000 || *y > 100000) bad(option, v, "X,Y@T");
  return Click{static_cast<int>(*x), static_cast<int>(*y), *t};
}

struct Session {
  FrontEndArgs fe;
  std::optional<headless::ScriptCursor> script;
  std::ofstream logFile;
};

// Everything the front end needs that comes from the command line and the disk.
void prepare(const WindowArgs& args, Session& s) {
  std::optional<std::filesystem::path> fromCommandLine;
  if (!args.prefsDir.empty()) fromCommandLine = args.prefsDir;
  const std::filesystem::path dir = dataFolder(fromCommandLine);
  s.fe.settings = loadSettings(dir);
  for (const std::string& w : s.fe.settings.warnings) std::cerr << "kelso: " << w << "\n";
  s.fe.prefsDir = dir;
  s.fe.engine.seed = args.seed;
  s.fe.engine.language = args.language ? *args.language : s.fe.settings.settings.language.value_or(systemLanguage());
  s.fe.engine.date = args.date ? *args.date : localToday();
  s.fe.engine.statePath = args.statePath;
  s.fe.scene = args.scene;
  // The log goes to stdout as in a headless run, and to a file beside the saves.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  s.logFile.open(dir / "kelso.log", std::ios::trunc);
  std::ofstream* file = s.logFile.is_open() ? &s.logFile : nullptr;
  s.fe.engine.logSink = [file](const std::string& line) {
    std::cout << line << '\n' << std::flush;
    if (file) *file << line << '\n' << std::flush;
  };
  if (!args.scriptPath.empty()) s.script.emplace(headless::loadScript(args.scriptPath));
}

int loop(const WindowArgs& args, bool hidden) {
  Session s;
  prepare(args, s);
  const bool fixedTime = s.script || args.seconds || !args.screenshotPath.empty();
  s.fe.sound = !hidden;
  SdlWindow win(args.width, args.height, hidden, args.fullscreen);
  FrontEnd fe(std::move(s.fe), std::move(s.script));

  std::optional<uint64_t> lastFrame;
  if (args.seconds)
    lastFrame = headless::frameAt(*args.seconds);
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
    float real = std::chrono::duration<float>(t - last).count();
    last = t;
    fe.advance(fixedTime ? kFixedFrame : std::clamp(real, 0.0f, kMaxFrame));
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
  if (!args.dumpPath.empty()) headless::writeDump(fe.engine(), args.dumpPath);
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

WindowArgs parseArgs(const std::vector<std::string>& args) {
  WindowArgs out;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string opt = args[i], value;
    const size_t eq = opt.find('=');
    const bool inlineValue = eq != std::string::npos;
    if (inlineValue) {
      value = opt.substr(eq + 1);
      opt = opt.substr(0, eq);
    }
    auto next = [&]() -> std::string {
      if (inlineValue) return value;
      if (i + 1 >= args.size()) throw std::invalid_argument("option " + opt + " needs a value");
      return args[++i];
    };
    if (opt == "--scene") {
      out.scene = next();
    } else if (opt == "--seed") {
      std::string v = next();
      auto n = headless::parseUnsigned(v);
      if (!n) bad(opt, v, "a whole number");
      out.seed = *n;
    } else if (opt == "--lang") {
      std::string v = next();
      out.language = parseLanguage(v);
      if (!out.language) bad(opt, v, "ja or en");
    } else if (opt == "--date") {
      std::string v = next();
      out.date = parseDate(v);
      if (!out.date) bad(opt, v, "MM-DD");
    } else if (opt == "--prefs") {
      out.prefsDir = next();
    } else if (opt == "--state") {
      out.statePath = next();
    } else if (opt == "--script") {
      out.scriptPath = next();
    } else if (opt == "--seconds") {
      std::string v = next();
      auto t = headless::parseFinite(v);
      if (!t || *t < 0 || *t > headless::kMaxSeconds) bad(opt, v, "seconds of game time");
      out.seconds = *t;
    } else if (opt == "--screenshot") {
      out.screenshotPath = next();
    } else if (opt == "--dump") {
      out.dumpPath = next();
    } else if (opt == "--size") {
      std::string v = next();
      const size_t x = v.find('x');
      auto w = x == std::string::npos ? std::nullopt : headless::parseUnsigned(v.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : headless::parseUnsigned(v.substr(x + 1));
      if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) bad(opt, v, "WxH, 64 to 8192 each");
      out.width = static_cast<int>(*w);
      out.height = static_cast<int>(*h);
    } else if (opt == "--fullscreen") {
      if (inlineValue) throw std::invalid_argument("option --fullscreen takes no value");
      out.fullscreen = true;
    } else if (opt == "--click") {
      out.clicks.push_back(parseClick(opt, next()));
    } else {
      throw std::invalid_argument("unknown option " + opt);
    }
  }
  return out;
}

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
