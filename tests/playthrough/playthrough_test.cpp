// The game played from the title by the player bot along the route, with a save and a Continue in
// a second launch in the middle; and the kept scripts of that run replayed by the game itself.
//
// When the game changes, the kept scripts are recorded anew with scripts/record-playthrough; the
// diff of tests/playthrough/ then shows what the player does differently.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/dump.h"
#include "app/headless/game_engine.h"
#include "player/my_move.h"
#include "playthrough/player_bot.h"
#include "read_file.h"
#include "run_kelso.h"

namespace kelso::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kHere = KELSO_PLAYTHROUGH_DIR;
constexpr const char* kWhole = "newgame-to-ending.script";
constexpr const char* kContinued = "continue-to-ending.script";
constexpr const char* kWholeEnd = "newgame-to-ending.end.json";
constexpr const char* kContinuedEnd = "continue-to-ending.end.json";

fs::path freshFolder(const std::string& name) {
  const fs::path p = fs::temp_directory_path() / ("kelso-playthrough-" + std::to_string(::getpid())) / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// One launch of the game as kelso builds it, on the title, over the save folder `prefs`.
struct Launch {
  std::vector<std::string> log;
  headless::GameEngine game;

  explicit Launch(const fs::path& prefs) {
    MyMove::resetProgress();
    headless::EngineSetup setup;
    setup.seed = 1;
    setup.language = Language::English;
    setup.date = {4, 1};
    setup.logSink = [this](const std::string& line) { log.push_back(line); };
    game = headless::makeGameEngine(setup, std::make_unique<FilePrefStore>(prefs));
    game.engine->loadSceneNow("Title");
  }
  Engine& engine() { return *game.engine; }
};

headless::RecordStart titleStart(const fs::path& prefs) {
  return {"Title", 1, Language::English, {4, 1}, "", prefs};
}

// The lines a replay runs: the script without its comments.
std::string inputs(const std::string& script) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out += line + "\n";
  return out;
}

// The recording as kept: its scratch folders named as the reader knows them.
std::string kept(std::string text, const fs::path& scratch, const std::string& name) {
  auto replace = [&text](const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  };
  replace((scratch / name).string(), "tests/playthrough/" + name);
  replace((scratch / "continued").string(), "the folder newgame-to-ending.script saved into");
  return text;
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// What a run leaves at its end, as --dump writes it.
std::string dumpOf(Engine& engine) {
  return headless::makeDump(engine).dump(2) + "\n";
}

double wallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST(Playthrough, FromNewGameAlongTheRouteWithASaveAndAContinue) {
  const Route route = loadRoute((kHere / "route.json").string());
  const fs::path scratch = freshFolder("run"), first = freshFolder("first"), continued = scratch / "continued";
  const auto started = std::chrono::steady_clock::now();

  // The first launch: New Game, the whole route, and a copy of the save folder at the save.
  std::string wholeEnd, continuedEnd;
  double gameSeconds = 0;
  {
    Launch launch(first);
    std::optional<PlayerBot> bot;
    {
      headless::Recorder script((scratch / kWhole).string(), titleStart(first));
      bot.emplace(launch.engine(), script);
      bot->start("GameStartJ");
      std::optional<RoutePlace> saved = bot->play(route, {});
      ASSERT_EQ(bot->failure(), "");
      ASSERT_TRUE(saved) << "the route has no save that ends the run";
      fs::copy(first, continued, fs::copy_options::recursive);
      EXPECT_FALSE(bot->play(route, *saved));
      ASSERT_EQ(bot->failure(), "");
      std::cout << "New Game to the route's end:\n" << bot->table();
      for (const LegReport& r : bot->report()) EXPECT_EQ(r.deaths, 0) << "area " << r.area;
    }
    bot.reset();
    gameSeconds += launch.engine().time();
    wholeEnd = dumpOf(launch.engine());
  }

  // The second launch over the folder as the save left it: Continue, and on from the save.
  {
    Launch launch(continued);
    std::optional<RoutePlace> resume;
    {
      // Where the first launch saved, found again: the step after the save that ends the run.
      for (size_t l = 0; l < route.legs.size() && !resume; ++l)
        for (size_t s = 0; s < route.legs[l].steps.size() && !resume; ++s)
          if (route.legs[l].steps[s].thenContinue) resume = RoutePlace{l, s + 1};
      headless::Recorder script((scratch / kContinued).string(), titleStart(continued));
      PlayerBot bot(launch.engine(), script);
      bot.start("LoadR");
      ASSERT_EQ(MyMove::Aria, route.legs[resume->leg].area) << "Continue brought back another area";
      EXPECT_FALSE(bot.play(route, *resume));
      ASSERT_EQ(bot.failure(), "");
      std::cout << "Continue to the route's end:\n" << bot.table();
      for (const LegReport& r : bot.report()) EXPECT_EQ(r.deaths, 0) << "area " << r.area;
    }
    gameSeconds += launch.engine().time();
    continuedEnd = dumpOf(launch.engine());
  }
  const double wall = wallSeconds(started);
  std::cout << "game time " << gameSeconds << " s in " << wall << " s of wall time: " << gameSeconds / wall << " times real time\n";

  const std::pair<const char*, std::string> results[] = {{kWhole, readFile(scratch / kWhole)},
                                                         {kContinued, readFile(scratch / kContinued)},
                                                         {kWholeEnd, wholeEnd},
                                                         {kContinuedEnd, continuedEnd}};
  if (std::getenv("KELSO_RECORD_PLAYTHROUGH")) {
    for (const auto& [name, text] : results) writeFile(kHere / name, kept(text, scratch, name));
    std::cout << "recorded anew into " << kHere << "\n";
    return;
  }
  for (const auto& [name, text] : results) {
    const std::string now = inputs(kept(text, scratch, name)), before = inputs(readFile(kHere / name));
    size_t same = 0;
    while (same < now.size() && same < before.size() && now[same] == before[same]) ++same;
    const size_t line = now.rfind('\n', same) == std::string::npos ? 0 : now.rfind('\n', same) + 1;
    EXPECT_TRUE(now == before) << "the player no longer plays as " << name << " says, from \""
                               << now.substr(line, now.find('\n', line) - line)
                               << "\" on: record it anew with scripts/record-playthrough and read the diff";
  }
}

// The kept scripts replayed by the game itself, from the title over an empty save folder, to
// the route's end: the record holds what the route's last leg says, and each run ends as the
// bot's run ended, byte for byte.
TEST(Playthrough, TheKeptScriptsReplayInTheGame) {
  const Route route = loadRoute((kHere / "route.json").string());
  const RouteLeg& last = route.legs.back();
  const fs::path scratch = freshFolder("replay"), prefs = freshFolder("replay-prefs");
  auto endOf = [](const std::string& script) {
    const size_t at = script.rfind("# end ");
    return at == std::string::npos ? std::string("0") : script.substr(at + 6, script.find('\n', at) - at - 6);
  };
  auto replay = [&](const char* script, const fs::path& folder, const std::string& label, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--headless", "--scene", "Title",         "--script", (kHere / script).string(),
                                     "--seed",     "1",       "--lang",        "en",       "--date",
                                     "04-01",      "--prefs", folder.string(), "--dump",   (scratch / (label + ".json")).string()};
    args.insert(args.end(), more.begin(), more.end());
    RunResult r = runKelso(args, scratch, label);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(readFile(scratch / (label + ".json")), nullptr, false);
  };

  // As a reader types it: the script alone, run to its last line and a little after.
  const nlohmann::json end = replay(kWhole, prefs, "as-typed", {});
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end.value("scene", ""), last.record.contains("Aria") ? "MainField" + std::to_string(last.record["Aria"].get<int>()) : "");
  for (const auto& [key, want] : last.record.items()) {
    if (want.is_object()) {
      for (const auto& [index, value] : want.items()) EXPECT_EQ(end[key][std::stoul(index)], value) << key << "[" << index << "]";
    } else if (key == "Money") {
      EXPECT_GE(end[key].get<int>(), want.get<int>()) << "the route gives the least coins he holds";
    } else {
      EXPECT_EQ(end[key], want) << key;
    }
  }

  // To the recording's own end: the same end as the bot's run, and the same save to continue.
  const std::string whole = readFile(kHere / kWhole);
  const fs::path exact = freshFolder("replay-exact");
  replay(kWhole, exact, "exact", {"--seconds", endOf(whole)});
  EXPECT_EQ(readFile(scratch / "exact.json"), readFile(kHere / kWholeEnd));

  // The part after the Continue, over the save the first part leaves (its run up to the save).
  const size_t saved = whole.find(": saved: a Continue goes on from here");
  ASSERT_NE(saved, std::string::npos) << "the kept script says not where it saved";
  const size_t lineStart = whole.rfind("# ", saved) + 2;
  const fs::path toSave = freshFolder("replay-continue");
  replay(kWhole, toSave, "to-save", {"--seconds", whole.substr(lineStart, saved - lineStart)});
  replay(kContinued, toSave, "continued", {"--seconds", endOf(readFile(kHere / kContinued))});
  EXPECT_EQ(readFile(scratch / "continued.json"), readFile(kHere / kContinuedEnd));
}

}  // namespace
}  // namespace kelso::testing
