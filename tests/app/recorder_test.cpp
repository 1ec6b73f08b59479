// What --record writes: times that read back as the frame they were taken at, lines that read
// back as the input they record, and no file put at risk.
#include "app/headless/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/headless/numbers.h"
#include "app/headless/script_step.h"
#include "read_file.h"

namespace kelso::headless {
namespace {

using kelso::testing::readFile;

// Frame 6 is written as 0.1, so a second has 60 frames. Frame 1 falls at 0.01666..., which no
// finite decimal holds, so its written time is rounded and must still land on frame 1 when read.
// The loops cover the first 400000 frames and the last 100001 up to the longest time, where the
// numbers are largest.
TEST(RecordedTimes, ReadBackAsTheirFrame) {
  const uint64_t last = frameAt(kMaxSeconds);
  // ASSERT stops at the first bad frame instead of reporting thousands.
  for (uint64_t frame = 0; frame < 400000; ++frame) ASSERT_EQ(frameAt(*parseFinite(frameTime(frame))), frame) << frameTime(frame);
  for (uint64_t frame = last - 100000; frame <= last; ++frame)
    ASSERT_EQ(frameAt(*parseFinite(frameTime(frame))), frame) << frameTime(frame);
  EXPECT_EQ(frameTime(6), "0.1");
  EXPECT_EQ(frameTime(0), "0");
}

TEST(RecordedLines, ReadBackAsTheSameInput) {
  std::vector<ScriptLine> inputs(5);
  inputs[0].command = Command::Key, inputs[0].key = Key::Down, inputs[0].down = true;
  inputs[1].command = Command::Key, inputs[1].key = Key::Left, inputs[1].down = false;
  inputs[2].command = Command::Call, inputs[2].name = "MagicOff";
  // The position is compared exactly further down, so the text must carry enough digits for each
  // float, even one as small as -1e-7.
  inputs[3].command = Command::Warp, inputs[3].position = Vec3(72.1f, 0.71f, -1e-7f);
  // A name with a space in it must come back whole.
  inputs[4].command = Command::Trigger, inputs[4].name = "Main Camera";

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kelso-recorder-lines-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "r.script").string();
  {
    // The block ends the Recorder's life before the file is read. Inputs go in at frames 1, 8, 15,
    // 22 and 29, the comment at 40 and the end at 41, so the frames keep rising.
    Recorder r(file, {"Title", 7, Language::Japanese, {12, 24}, "st.json", dir});
    for (size_t i = 0; i < inputs.size(); ++i) r.record(i * 7 + 1, inputs[i]);
    r.note(40, "a comment");
    r.reached(41);
  }
  const std::string text = readFile(file);
  EXPECT_NE(text.find("--scene Title --script " + file + " --seed 7 --lang ja --date 12-24 --prefs EMPTY_FOLDER --state st.json"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("saved data"), std::string::npos) << "the folder held no saves";
  Script back = parseScript(text, file);
  // Only the five inputs count as lines: the parser skips the header, the comment and the end
  // mark.
  ASSERT_EQ(back.lines.size(), inputs.size()) << text;
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(frameAt(back.lines[i].time), i * 7 + 1);
    EXPECT_EQ(back.lines[i].command, inputs[i].command);
    EXPECT_EQ(back.lines[i].key, inputs[i].key);
    EXPECT_EQ(back.lines[i].down, inputs[i].down);
    EXPECT_EQ(back.lines[i].name, inputs[i].name);
    EXPECT_EQ(back.lines[i].position, inputs[i].position);
  }
  EXPECT_NE(text.find("\n# end " + frameTime(41) + "\n"), std::string::npos) << text;
  std::filesystem::remove_all(dir);
}

TEST(Recorder, SaysWhenTheRunStartedFromSavesAndRefusesTheRunsOtherFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kelso-recorder-refuses-" + std::to_string(::getpid()));
  // A process number can be reused, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "prefs");
  std::ofstream(dir / "prefs" / "prefs.json") << "{}";
  { Recorder r((dir / "r.script").string(), {"Title", 1, Language::English, {4, 1}, "", dir / "prefs"}); }
  EXPECT_NE(readFile(dir / "r.script").find("saved data in " + (dir / "prefs").string()), std::string::npos) << readFile(dir / "r.script");

  const std::string script = (dir / "run.script").string(), state = (dir / "state.json").string();
  std::ofstream(script) << "0.1 call GameStartJ\n";
  std::ofstream(state) << "{\"Aria\": 3}";
  Options opts;
  opts.scriptPath = script;
  opts.statePath = state;
  opts.dumpPath = (dir / "dump.json").string();
  // Expects the constructor itself to throw. The checks at the end of the test show that the
  // script and state files kept their text.
  auto refused = [&](const std::string& path, const std::string& why) {
    try {
      Recorder r(path, {}, otherFiles(opts));
      ADD_FAILURE() << path << " accepted";
    } catch (const RecordError& e) {
      EXPECT_NE(std::string(e.what()).find("record " + path + ": " + why), std::string::npos) << e.what();
    }
  };
  refused(dir.string(), "is a folder");
  refused(script, "is also the --script file");
  // The same file spelled with an extra dot, which a comparison of the plain strings would miss.
  refused((dir / "." / "run.script").string(), "is also the --script file");
  refused(state, "is also the --state file");
  refused(opts.dumpPath, "is also the --dump file");  // not there yet, and still refused
  refused((dir / "missing" / "r.script").string(), "cannot be written");
  EXPECT_EQ(readFile(script), "0.1 call GameStartJ\n");
  EXPECT_EQ(readFile(state), "{\"Aria\": 3}");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kelso::headless
