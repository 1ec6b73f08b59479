// The first minutes of a game through the built binary: from the title into area 1, a walk into
// the next room, a sword swing, a coin, and the passage to area 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "read_file.h"

namespace {

namespace fs = std::filesystem;

using kelso::testing::readFile;

TEST(WalkTravel, FromTheTitleThroughTheFirstFieldIntoTheSecond) {
  fs::path dir = fs::temp_directory_path() / ("kelso-walk-travel-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "prefs");
  std::string cmd = std::string("'") + KELSO_BINARY + "' --headless --scene Title --seconds 7 --seed 3 --lang en --date 04-01 --script '" +
                    KELSO_SCENARIO_DIR + "/walk_travel.script' --prefs '" + (dir / "prefs").string() + "' --dump '" +
                    (dir / "dump.json").string() + "' >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  int status = std::system(cmd.c_str());
  std::string out = readFile(dir / "out"), err = readFile(dir / "err");
  ASSERT_EQ(status, 0) << err;
  // The director logs the room change of the walk: from (1, 0, 0) into (2, 0, 0).
  EXPECT_NE(out.find("\nmx = 2 : my = 0 : mz = 0 : Aria = 1\n"), std::string::npos) << out;
  // The swing starts the sword timer, which logs the action code and the area.
  EXPECT_NE(out.find("\nBTfunct0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\ngogogo1\n"), std::string::npos) << out;
  auto d = nlohmann::json::parse(readFile(dir / "dump.json"));
  EXPECT_EQ(d["scene"], "MainField2");
  EXPECT_EQ(d["Aria"], 2);
  EXPECT_EQ(d["AriaMove"], 0);  // entry 12 was consumed by the placement
  // One coin of area 1 (50) came along into the next area.
  EXPECT_EQ(d["Money"], 3050);
  EXPECT_EQ(d["pubMoney"], 3050);
  EXPECT_EQ(d["hud"], "Coin : 3050 : HP : 40 / 40");
  ASSERT_TRUE(d["position"].is_array());
  EXPECT_NEAR(d["position"][0].get<double>(), 72, 0.05);
  EXPECT_NEAR(d["position"][1].get<double>(), 0.71, 0.2);
  EXPECT_NEAR(d["position"][2].get<double>(), 22.6, 0.05);
  fs::remove_all(dir);
}

}  // namespace
