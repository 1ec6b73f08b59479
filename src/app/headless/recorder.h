#pragma once
// --record FILE: every input of a run written as a script that replays it. Each line carries the
// time of the frame the input went into, written so that it reads back as that same frame; each
// line is flushed at once, so that a run that dies still leaves its recording for the bug report.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/options.h"
#include "app/headless/script.h"
#include "platform/services.h"

namespace kelso::headless {

// Names the recording's file and what is wrong with it.
struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a replay must be given to start where the recorded run started.
struct RecordStart {
  std::string scene;
  uint64_t seed = 1;
  Language language = Language::English;
  LocalDate date;
  std::string statePath;        // empty: none
  std::filesystem::path prefs;  // the preference folder the run started from
};

// A file the run reads or writes, by the option that names it.
struct RunFile {
  std::string_view option;
  std::string path;
};

// The files of `opts` other than the recording: the script, the state and the dump.
std::vector<RunFile> otherFiles(const Options& opts);

// The start time of frame `frame`, as the shortest text that frameAt() reads back as that frame.
std::string frameTime(uint64_t frame);

class Recorder {
 public:
  // Creates or replaces `path` and writes the comment that says how to replay it. Refuses a file
  // of `others` (the script being run, the state to load, the dump), which one write or the other
  // would destroy. Throws RecordError.
  Recorder(const std::string& path, const RecordStart& start, const std::vector<RunFile>& others = {});
  // Writes the line that ends the recording (the game time to replay to).
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // An input that goes into frame `frame`.
  void record(uint64_t frame, const ScriptLine& input);
  void key(uint64_t frame, Key key, bool down);
  void call(uint64_t frame, const std::string& handler);
  // A comment line: what happened that the script cannot say.
  void note(uint64_t frame, const std::string& text);
  // The frame the run has reached, for the closing line.
  void reached(uint64_t frames) { frames_ = frames; }

 private:
  void write(const std::string& line);
  // frameTime(frame), kept for the next line: the inputs of a frame often come several at once,
  // and the shortest text of a time takes many tries to find.
  const std::string& timeOf(uint64_t frame);

  std::string path_;
  std::ofstream out_;
  uint64_t frames_ = 0;
  std::optional<uint64_t> timedFrame_;
  std::string timed_;
};

}  // namespace kelso::headless
