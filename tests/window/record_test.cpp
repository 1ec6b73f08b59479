// --record: a window run driven by SDL events, written as a script, replays headless to the same
// end, log line for log line and dump byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/headless/dump.h"
#include "app/headless/recorder.h"
#include "app/window/front_end.h"
#include "app/window/widget_layout.h"
#include "platform/components.h"
#include "player/my_move.h"
#include "read_file.h"
#include "state/names.h"
#include "window/display.h"
#include "window/front_end_driver.h"

namespace kelso::window {
namespace {

using kelso::testing::readFile;

using test::kH;
using test::kW;
constexpr LocalDate kDate{4, 1};

// The time on the recording's closing line ("# end T"): where a replay must stop.
std::string endOf(const std::string& recording) {
  const size_t at = recording.rfind("# end ");
  if (at == std::string::npos) return "";
  return recording.substr(at + 6, recording.find('\n', at) - at - 6);
}

struct Replay {
  int status = -1;
  std::string log, err;
};

// `kelso --headless` over the recording, as the recording's own comment says to run it.
Replay replayHeadless(const std::string& dir, const std::string& script, const std::string& options) {
  const std::string cmd = test::kelsoBinary() + " --headless --scene Title --script " + script + options + " --prefs " + dir +
                          "/replay-prefs --dump " + dir + "/replay.json > " + dir + "/replay.log 2> " + dir + "/replay.err";
  Replay r;
  r.status = test::runCommand(cmd);
  r.log = readFile(dir + "/replay.log");
  r.err = readFile(dir + "/replay.err");
  return r;
}

// Where the button bound to `handler` is drawn in a kW x kH window.
std::optional<Rect> buttonRect(Engine& engine, const std::string& handler) {
  for (const ButtonItem& b : layoutCanvas(engine.find("Canvas"), CanvasMap::fit(kW, kH), nullptr).buttons)
    for (const Button::Binding& bind : b.object.button()->onClick)
      if (bind.handler == handler) return b.rect;
  return std::nullopt;
}

class RecordTest : public test::FrontEndDriver {
 protected:
  RecordTest() : FrontEndDriver("record") {}

  void mouse(const std::string& handler, bool down) {
    const std::optional<Rect> r = buttonRect(fe->engine(), handler);
    ASSERT_TRUE(r) << "no button in view is bound to " << handler;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(r->x + r->w / 2);
    e.button.y = static_cast<Sint32>(r->y + r->h / 2);
    send(e);
  }
};

TEST_F(RecordTest, AWindowRunReplaysHeadlessToTheSameEnd) {
  const std::string recording = dir + "/run.script";
  std::string windowLog;
  {
    headless::Recorder recorder(recording, {names::kTitleScene, 1, Language::English, kDate, "", dir + "/prefs"});
    FrontEndArgs args;
    args.prefsDir = dir + "/prefs";
    args.settings = loadSettings(args.prefsDir);
    args.engine.language = Language::English;
    args.engine.date = kDate;
    args.engine.logSink = [&windowLog](const std::string& line) { windowLog += line + "\n"; };
    args.scene = names::kTitleScene;
    args.sound = false;
    MyMove::resetProgress();  // as a new process starts it, whatever tests ran before
    fe = std::make_unique<FrontEnd>(std::move(args), std::nullopt, &recorder);

    // The title by its menu keys, then the field by arrows, sword, magic, the on-screen pad and
    // a pause, with inputs on odd frames so that every time written must land exactly.
    frames(7);
    key(SDLK_DOWN, true);
    key(SDLK_UP, true);
    key(SDLK_RETURN, true);
    frames(31);
    ASSERT_EQ(fe->engine().sceneName(), "MainField1");
    key(SDLK_RIGHT, true);
    frames(37);
    key(SDLK_z, true);
    key(SDLK_z, false);
    frames(13);
    key(SDLK_UP, true);
    frames(23);
    key(SDLK_RIGHT, false);
    key(SDLK_x, true);
    frames(29);
    key(SDLK_x, false);
    key(SDLK_UP, false);
    mouse("Lon", true);
    frames(41);
    key(SDLK_ESCAPE, true);  // paused: no frame passes, and the held button is let go there
    frames(20);
    mouse("Lon", false);
    key(SDLK_ESCAPE, true);
    frames(19);
    key(SDLK_c, true);
    frames(11);
    headless::writeDump(fe->engine(), dir + "/window.json");
    fe.reset();
  }

  const std::string script = readFile(recording);
  EXPECT_NE(script.find(" key Right down\n"), std::string::npos) << script;
  EXPECT_NE(script.find(" call Loff\n"), std::string::npos) << script;
  const std::string end = endOf(script);
  ASSERT_FALSE(end.empty()) << script;

  const Replay r = replayHeadless(dir, recording, " --seed 1 --lang en --date 04-01 --seconds " + end);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.log, windowLog);
  EXPECT_EQ(readFile(dir + "/replay.json"), readFile(dir + "/window.json"));
}

// The real program: --record in the window with clicks through SDL's queue, replayed by
// `kelso --headless` from the command line that the recording names.
TEST_F(RecordTest, TheProgramRecordsWhatItsWindowGets) {
  fe.reset();
  const std::string k = test::kelsoBinary();
  // Where New Game is drawn, from the title scene itself.
  FrontEndArgs args;
  args.prefsDir = dir + "/layout";
  args.settings = loadSettings(args.prefsDir);
  args.sound = false;
  args.scene = names::kTitleScene;
  fe = std::make_unique<FrontEnd>(std::move(args));
  const std::optional<Rect> newGame = buttonRect(fe->engine(), "GameStartJ");
  fe.reset();
  ASSERT_TRUE(newGame);
  const std::string at =
      std::to_string(static_cast<int>(newGame->x + newGame->w / 2)) + "," + std::to_string(static_cast<int>(newGame->y + newGame->h / 2));

  const std::string options = " --seed 5 --lang en --date 04-01 --seconds 2.05";
  const std::string window = k + options + " --prefs " + dir + "/prefs --click " + at + "@0.35 --record " + dir + "/run.script --dump " +
                             dir + "/window.json > " + dir + "/window.log 2> " + dir + "/window.err";
  ASSERT_EQ(test::runCommand(window), 0) << readFile(dir + "/window.err");
  const std::string script = readFile(dir + "/run.script");
  // The click's button-up, a frame after its button-down, is what presses New Game.
  EXPECT_NE(script.find("\n0.36666666666666664 call GameStartJ\n"), std::string::npos) << script;
  EXPECT_NE(script.find("--headless --scene Title --script " + dir + "/run.script --seed 5 --lang en --date 04-01"), std::string::npos)
      << script;
  EXPECT_EQ(endOf(script), "2.05") << script;

  const Replay r = replayHeadless(dir, dir + "/run.script", options);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, readFile(dir + "/window.log"));
  EXPECT_EQ(readFile(dir + "/replay.json"), readFile(dir + "/window.json"));
  EXPECT_NE(readFile(dir + "/replay.json").find("MainField1"), std::string::npos);
}

}  // namespace
}  // namespace kelso::window
