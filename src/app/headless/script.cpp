/*
 * Turns script text into a list of timed commands and turns a command back into text. The text is
 * cut into lines, comments and blanks are dropped, and each remaining line is split into a time, a
 * command word and arguments, which a parser chosen from a table reads. The parsers report trouble
 * as std::invalid_argument without a position; the line loop adds the file and line number and
 * throws ScriptError. Because the command and key tables serve both directions, reading and
 * writing share one spelling.
 */
#include "app/headless/script.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/headless/numbers.h"
#include "engine/prefs/durable_file.h"

namespace kelso::headless {

namespace {

// The carriage return is included so that files with Windows line ends parse the same way.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view s) {
  size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// Splits off the first word; `rest` keeps the remainder, trimmed.
std::string_view nextWord(std::string_view& rest) {
  // Expects `rest` to start with a word: a leading blank would give an empty one. From "1.5 key
  // Right down" it returns "1.5" and leaves "key Right down".
  size_t end = rest.find_first_of(kBlanks);
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
  return word;
}

// The words are views into the caller's text, so a parser must copy what it keeps.
std::vector<std::string_view> words(std::string_view rest) {
  std::vector<std::string_view> out;
  while (!rest.empty()) out.push_back(nextWord(rest));
  return out;
}

std::string quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

constexpr std::array<std::pair<std::string_view, Key>, 4> kKeys = {{
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
}};

// Each parser reads the arguments after the command word; a message it throws is about the line.
using ArgParser = void (*)(ScriptLine&, std::string_view args);

void parseCall(ScriptLine& line, std::string_view args) {
  auto w = words(args);
  if (w.size() != 1) throw std::invalid_argument("call takes one handler name, got " + std::to_string(w.size()) + " words");
  line.name = std::string(w[0]);
}

void parseKey(ScriptLine& line, std::string_view args) {
  auto w = words(args);
  if (w.size() != 2) throw std::invalid_argument("key takes a key (Left, Right, Up or Down) and down or up");
  auto it = std::find_if(kKeys.begin(), kKeys.end(), [&](const auto& k) { return k.first == w[0]; });
  if (it == kKeys.end()) throw std::invalid_argument("unknown key " + quoted(w[0]) + ": expected Left, Right, Up or Down");
  line.key = it->second;
  if (w[1] != "down" && w[1] != "up") throw std::invalid_argument("unknown key state " + quoted(w[1]) + ": expected down or up");
  line.down = w[1] == "down";
}

void parseWarp(ScriptLine& line, std::string_view args) {
  auto w = words(args);
  if (w.size() != 3) throw std::invalid_argument("warp takes three numbers X Y Z");
  // The pointers follow the order X, Y, Z of the arguments, so word i lands in coordinate i.
  float* coords[3] = {&line.position.x, &line.position.y, &line.position.z};
  for (size_t i = 0; i < 3; ++i) {
    auto v = parseFiniteFloat(w[i]);
    if (!v) throw std::invalid_argument("bad coordinate " + quoted(w[i]) + ": expected a number");
    *coords[i] = *v;
  }
}

// Object names may hold blanks, so the name is the rest of the line.
void parseObjectName(ScriptLine& line, std::string_view args) {
  if (args.empty()) throw std::invalid_argument("an object name is missing");
  // `args` arrives trimmed, and blanks inside the name are kept as written, so they have to match
  // the object's name exactly.
  line.name = std::string(args);
}

struct CommandSpec {
  std::string_view word;
  Command command;
  ArgParser parse;
};

// Each Command value needs a row here: formatCommand uses the row it finds without checking that
// there is one. A new command also needs its case in formatCommand and in runLine.
constexpr std::array<CommandSpec, 5> kCommands = {{
    {"call", Command::Call, parseCall},
    {"key", Command::Key, parseKey},
    {"warp", Command::Warp, parseWarp},
    {"touch", Command::Touch, parseObjectName},
    {"trigger", Command::Trigger, parseObjectName},
}};

// `previous` is the last line accepted, or null for the first. Equal times are allowed and keep
// their order in the file; after a line at 2 s, another at 2 is accepted and one at 1.5 is
// refused.
ScriptLine parseLine(std::string_view text, int lineNo, const ScriptLine* previous) {
  ScriptLine line;
  line.lineNo = lineNo;
  std::string_view rest = text;
  std::string_view timeWord = nextWord(rest);
  auto t = parseFinite(timeWord);
  if (!t) throw std::invalid_argument("bad time " + quoted(timeWord) + ": expected a number of seconds");
  if (*t < 0) throw std::invalid_argument("time " + std::string(timeWord) + " is negative");
  // The limit in the message is plain text and has to be changed together with kMaxSeconds.
  if (*t > kMaxSeconds) throw std::invalid_argument("time " + std::string(timeWord) + " is beyond the longest run of 1000000 s");
  if (previous && *t < previous->time)
    throw std::invalid_argument("time " + std::string(timeWord) + " is before the time of line " + std::to_string(previous->lineNo));
  line.time = *t;
  if (rest.empty()) throw std::invalid_argument("a command is missing after the time");
  std::string_view word = nextWord(rest);
  auto it = std::find_if(kCommands.begin(), kCommands.end(), [&](const CommandSpec& c) { return c.word == word; });
  if (it == kCommands.end())
    throw std::invalid_argument("unknown command " + quoted(word) + ": expected call, key, warp, touch or trigger");
  line.command = it->command;
  it->parse(line, rest);
  return line;
}

}  // namespace

// The inverse of the argument parsers: whatever is written here must be accepted by the parser in
// the same table row. Numbers go through shortestText, and an object name is written as it stands,
// blanks included.
std::string formatCommand(const ScriptLine& line) {
  auto command = std::find_if(kCommands.begin(), kCommands.end(), [&](const CommandSpec& c) { return c.command == line.command; });
  std::string out(command->word);
  switch (line.command) {
    case Command::Key: {
      auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](const auto& k) { return k.second == line.key; });
      return out + " " + std::string(key->first) + (line.down ? " down" : " up");
    }
    case Command::Warp:
      for (float v : {line.position.x, line.position.y, line.position.z}) out += " " + shortestText(v);
      return out;
    case Command::Call:
    case Command::Touch:
    case Command::Trigger:
      return out + " " + line.name;
  }
  return out;
}

std::string Script::where(const ScriptLine& line) const {
  return "script " + file + ":" + std::to_string(line.lineNo);
}

Script parseScript(std::string_view text, const std::string& file) {
  Script script;
  script.file = file;
  int lineNo = 0;
  while (!text.empty() || lineNo == 0) {
    ++lineNo;
    size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // A # starts a comment wherever it stands, so an object name in a script cannot contain one.
    std::string_view content = trim(raw.substr(0, raw.find('#')));
    if (content.empty()) continue;
    try {
      // The pointer into the vector is only used while parseLine runs; push_back, which may move
      // the elements, happens after it has returned.
      script.lines.push_back(parseLine(content, lineNo, script.lines.empty() ? nullptr : &script.lines.back()));
    } catch (const std::invalid_argument& e) {
      // Same form as Script::where, so that errors in reading and in running a line look alike.
      throw ScriptError("script " + file + ":" + std::to_string(lineNo) + ": " + e.what());
    }
  }
  return script;
}

Script loadScript(const std::string& path) {
  FileRead read = readWholeFile(path);
  if (read.status != FileRead::Status::Ok) throw ScriptError("script " + path + ": cannot be read (" + read.error + ")");
  // The lines hold their own strings, so the script stays valid after the bytes read here are
  // gone.
  return parseScript(read.bytes, path);
}

}  // namespace kelso::headless
