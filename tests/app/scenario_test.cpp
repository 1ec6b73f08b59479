// Runs the built `kelso --headless` as a person or a bot would: arguments in, exit code, stdout
// (the engine log only), stderr and the dump out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "read_file.h"
#include "run_kelso.h"

namespace {

namespace fs = std::filesystem;

using Result = kelso::testing::RunResult;
using kelso::testing::readFile;

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::string scenario(const std::string& name) {
  return std::string(KELSO_SCENARIO_DIR) + "/" + name;
}

class Scenario : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelso-scenario-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A fresh preference folder for each call unless one is given.
  Result run(std::vector<std::string> args) { return kelso::testing::runKelso(std::move(args), dir_, std::to_string(++runs_)); }

  std::string freshPrefs() {
    fs::path p = dir_ / ("prefs" + std::to_string(++prefsDirs_));
    fs::create_directory(p);
    return p.string();
  }

  // The fixed arguments that make a run repeat.
  std::vector<std::string> headless(const std::string& scene, std::vector<std::string> more) {
    std::vector<std::string> a = {"--headless", "--scene", scene, "--prefs", freshPrefs(), "--seed",
                                  "5",          "--lang",  "en",  "--date",  "04-01"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }

  fs::path dir_;
  int runs_ = 0;
  int prefsDirs_ = 0;
};

TEST_F(Scenario, NewGameFromTheTitleEndsInTheFirstField) {
  fs::path dump = dir_ / "dump.json";
  Result r = run(headless("Title", {"--script", scenario("newgame.script"), "--dump", dump.string()}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto d = nlohmann::json::parse(readFile(dump));
  EXPECT_EQ(d["scene"], "MainField1");
  EXPECT_EQ(d["Aria"], 1);
  EXPECT_EQ(d["KenLV"], 1);
  EXPECT_EQ(d["Money"], 3000);
  EXPECT_EQ(d["mp"], 30);
  EXPECT_EQ(d["hp"], 40.0);
  EXPECT_EQ(d["maxhp"], 40.0);
  EXPECT_EQ(d["AriaMove"], 0);  // the new-game entry code was consumed by the placement
  EXPECT_EQ(d["Item"], nlohmann::json(std::vector<int>(10, 0)));
  EXPECT_EQ(d["Tres"], nlohmann::json(std::vector<int>(20, 0)));
  EXPECT_EQ(d["pubMoney"], 3000);
  EXPECT_EQ(d["hud"], "Coin : 3000 : HP : 40 / 40");
  ASSERT_TRUE(d["position"].is_array());
  EXPECT_NEAR(d["position"][0].get<double>(), 72, 1e-4);
  EXPECT_NEAR(d["position"][1].get<double>(), 0.71, 0.2);  // he stands on the physics ground
  EXPECT_NEAR(d["position"][2].get<double>(), 22.6, 1e-4);
  // The swordsman is listed among the active objects with his tag.
  bool listed = false;
  for (const auto& o : d["objects"]) listed |= o["name"] == "Mychar4Act7-8" && o["tag"] == "MyTag" && o["position"] == d["position"];
  EXPECT_TRUE(listed);
  // The start-up of the first field logs the area; stdout holds log lines only.
  EXPECT_NE(r.out.find("\nAria1\n"), std::string::npos) << r.out;
}

TEST_F(Scenario, SameArgumentsGiveTheSameBytes) {
  fs::path dump1 = dir_ / "d1.json", dump2 = dir_ / "d2.json";
  // Each run in a fresh folder: the first run's day value (the daily visitor) is stored.
  auto args = [&](const fs::path& dump) {
    return std::vector<std::string>{"--headless", "--scene", "Title",      "--script", scenario("walk.script"),
                                    "--seed",     "9",       "--lang",     "ja",       "--date",
                                    "12-31",      "--prefs", freshPrefs(), "--dump",   dump.string()};
  };
  Result a = run(args(dump1));
  Result b = run(args(dump2));
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(readFile(dump1), readFile(dump2));  // positions too: physics repeats
}

TEST_F(Scenario, StateIsSetBeforeTheFirstScene) {
  fs::path state = dir_ / "state.json", dump = dir_ / "dump.json";
  writeFile(state, R"({"Aria": 6, "KenLV": 7, "Money": 4321, "Item": [2,2,2,2,2,3,3,2,2,2], "hp": 12, "maxhp": 90, "mp": 50})");
  Result r = run(headless("Title", {"--state", state.string(), "--seconds", "0.5", "--dump", dump.string()}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto d = nlohmann::json::parse(readFile(dump));
  EXPECT_EQ(d["scene"], "Title");
  EXPECT_EQ(d["Aria"], 6);
  EXPECT_EQ(d["KenLV"], 7);
  EXPECT_EQ(d["Money"], 4321);
  EXPECT_EQ(d["Item"][5], 3);
  EXPECT_EQ(d["maxhp"], 90.0);
  EXPECT_EQ(d["mp"], 50);
  EXPECT_EQ(d["Tres"], nlohmann::json(std::vector<int>(20, 0)));  // keys not given: fresh-launch values
}

struct Failure {
  std::vector<std::string> args;  // after the common ones; "@" is replaced by the scratch folder
  std::string scriptText;         // written to @/s.script when not empty
  int exitCode;
  std::string message;
};

void PrintTo(const Failure& f, std::ostream* os) {
  *os << f.message;
}

class FailingRuns : public Scenario, public ::testing::WithParamInterface<Failure> {};

// Each failure names what is wrong, writes nothing to stdout that is not the log, and leaves an
// earlier dump as it was.
TEST_P(FailingRuns, StopWithAMessageAndKeepTheDump) {
  const Failure& f = GetParam();
  if (!f.scriptText.empty()) writeFile(dir_ / "s.script", f.scriptText);
  writeFile(dir_ / "bad-state.json", R"({"Aria": 1, "Gold": 3})");
  writeFile(dir_ / "dump.json", "earlier dump");
  std::vector<std::string> more;
  for (std::string a : f.args) {
    if (a.rfind("@", 0) == 0) a = (dir_ / a.substr(1)).string();
    more.push_back(a);
  }
  more.insert(more.end(), {"--dump", (dir_ / "dump.json").string()});
  Result r = run(headless("Title", more));
  EXPECT_EQ(r.exitCode, f.exitCode) << r.err;
  EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
  EXPECT_EQ(readFile(dir_ / "dump.json"), "earlier dump");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingRuns,
    ::testing::Values(
        Failure{{"--bogus"}, "", 1, "unknown option --bogus"}, Failure{{"--seconds", "x"}, "", 1, "option --seconds: bad value \"x\""},
        Failure{{"--script", "@s.script"}, "0.1 call GameStartJ\n0.2 jump high\n", 1, "s.script:2: unknown command \"jump\""},
        Failure{{"--script", "@missing.script"}, "", 1, "missing.script: cannot be read"},
        Failure{{"--script", "@s.script"},
                "# c\n0.1 call NoSuchHandler\n",
                1,
                "s.script:2: no behaviour in scene \"Title\" has the handler \"NoSuchHandler\""},
        Failure{
            {"--script", "@s.script"}, "0.2 touch NoSuchThing\n", 1, "s.script:1: scene \"Title\" has no active object \"NoSuchThing\""},
        Failure{{"--state", "@bad-state.json"}, "", 1, "bad-state.json: unknown key \"Gold\""}));

// A damaged preference file is reported on stderr, kept, and the run goes on.
TEST_F(Scenario, DamagedPreferencesAreReportedAndKept) {
  std::string prefs = freshPrefs();
  writeFile(fs::path(prefs) / "prefs.json", "garbage{");
  Result r = run({"--headless", "--scene", "Title", "--prefs", prefs, "--seconds", "0.1", "--lang", "en", "--date", "04-01"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("prefs.json"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("prefs.json"), std::string::npos) << r.out;
  EXPECT_EQ(readFile(fs::path(prefs) / "prefs.json.damaged"), "garbage{");
}

TEST_F(Scenario, UnknownSceneIsADataError) {
  Result r = run(headless("NoSuchScene", {"--seconds", "0.1"}));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
