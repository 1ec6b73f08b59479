/*
 * Writes the inputs of a run as timed script lines, between a header with the replay command and a
 * closing line with the end time. key and call fill in a ScriptLine and pass it to record, so
 * every input is formatted in one place. The closing time comes from the last call of reached(),
 * so the run must keep reporting its frame until the recorder is destroyed.
 */
#include "app/headless/recorder.h"

#include <system_error>

#include "app/headless/numbers.h"
#include "app/headless/runner.h"

namespace kelso::headless {

namespace {

// Pads to the MM-DD form that --date expects: 4 becomes "04".
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The preference store's file or its backup: what a replay from an empty folder would miss.
bool holdsSaves(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::exists(dir / "prefs.json", ec) || std::filesystem::exists(dir / "prefs.json.bak", ec);
}

}  // namespace

// The cast keeps the fraction: at 60 frames a second, frame 90 is written 1.5.
std::string frameTime(uint64_t frame) {
  return shortestText(static_cast<double>(frame) / kFramesPerSecond);
}

std::vector<RunFile> otherFiles(const Options& opts) {
  return {{"--script", opts.scriptPath}, {"--state", opts.statePath}, {"--dump", opts.dumpPath}};
}

Recorder::Recorder(const std::string& path, const RecordStart& start, const std::vector<RunFile>& others) : path_(path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw RecordError("record " + path + ": is a folder, not a file");
  // Comparing the text catches a shared path even when no such file exists yet, where equivalent
  // can only report an error; equivalent catches two spellings of one existing file, such as a.txt
  // and ./a.txt.
  for (const RunFile& f : others)
    if (!f.path.empty() && (f.path == path || std::filesystem::equivalent(path, f.path, ec)))
      throw RecordError("record " + path + ": is also the " + std::string(f.option) + " file; give the recording a file of its own");
  // Opening empties the file at once, so the checks above must come first.
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) throw RecordError("record " + path + ": cannot be written");
  write("# kelso recording. Replay it with");
  std::string replay = "#   kelso --headless --scene " + start.scene + " --script " + path + " --seed " + std::to_string(start.seed) +
                       " --lang " + (start.language == Language::Japanese ? "ja" : "en") + " --date " + twoDigits(start.date.month) + "-" +
                       twoDigits(start.date.day) + " --prefs EMPTY_FOLDER";
  if (!start.statePath.empty()) replay += " --state " + start.statePath;
  // END stays a placeholder because the length of the run is known only in the destructor.
  write(replay + " --seconds END");
  write("# where END is the time on the last line.");
  if (holdsSaves(start.prefs))
    write("# The run started with saved data in " + start.prefs.string() +
          ": a replay needs a copy of its prefs.json in the --prefs folder (send it with the recording).");
}

Recorder::~Recorder() {
  if (out_) write("# end " + frameTime(frames_));
}

void Recorder::write(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

const std::string& Recorder::timeOf(uint64_t frame) {
  // timedFrame_ starts without a value, so even frame 0 is computed the first time. The returned
  // reference shows a new text once another frame is asked for.
  if (timedFrame_ != frame) {
    timed_ = frameTime(frame);
    timedFrame_ = frame;
  }
  return timed_;
}

void Recorder::record(uint64_t frame, const ScriptLine& input) {
  write(timeOf(frame) + " " + formatCommand(input));
}

void Recorder::key(uint64_t frame, Key key, bool down) {
  ScriptLine line;
  line.command = Command::Key;
  line.key = key;
  line.down = down;
  record(frame, line);
}

void Recorder::call(uint64_t frame, const std::string& handler) {
  ScriptLine line;
  line.command = Command::Call;
  line.name = handler;
  record(frame, line);
}

void Recorder::note(uint64_t frame, const std::string& text) {
  write("# " + timeOf(frame) + ": " + text);
}

}  // namespace kelso::headless
