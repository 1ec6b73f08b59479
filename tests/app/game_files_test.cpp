// Where the game finds its data: the environment setting, beside the installed binary, or the
// source tree for a binary still in its build tree, and a message naming each place otherwise.
#include "app/headless/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/behaviour.h"

namespace kelso::headless {
namespace {

namespace fs = std::filesystem;

struct DataDirTest : ::testing::Test {
  // One folder per test and process: CTest runs the cases of this suite side by side.
  fs::path root = fs::temp_directory_path() / ("kelso-game-files-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void TearDown() override { fs::remove_all(root); }
  void SetUp() override {
    fs::remove_all(root);
    for (const char* d : {"usr/share/kelso/scenes", "build/tests", "src/data/scenes", "opt/bin", "env-data"})
      fs::create_directories(root / d);
  }
  DataPlaces places(const fs::path& exe, const char* env = nullptr) {
    DataPlaces p;
    p.env = [env](const char* name) { return std::string(name) == "KELSO_DATA_DIR" ? env : nullptr; };
    p.exe = exe.empty() ? exe : root / exe;
    p.installed = "../share/kelso";
    p.buildTree = root / "build";
    p.sourceData = root / "src/data";
    return p;
  }
};

TEST_F(DataDirTest, TakesTheFirstPlaceThatHoldsData) {
  const std::string env = (root / "env-data").string();
  EXPECT_EQ(findDataDir(places("usr/bin/kelso", env.c_str())), env);
  EXPECT_EQ(findDataDir(places("usr/bin/kelso")), root / "usr/share/kelso");
  EXPECT_EQ(findDataDir(places("build/kelso")), root / "src/data");
  EXPECT_EQ(findDataDir(places("build/tests/kelso_tests")), root / "src/data");
  // Installed data comes before the source tree's, even inside the build tree.
  fs::create_directories(root / "build/share/kelso/scenes");
  EXPECT_EQ(findDataDir(places("build/bin/kelso")), root / "build/share/kelso");
  EXPECT_EQ(demoScript(root / "usr/share/kelso"), root / "usr/share/kelso/demo/newgame.script");
}

TEST_F(DataDirTest, AnInstalledGameNeverReadsTheSourceTree) {
  for (const char* exe : {"opt/bin/kelso", ""}) {
    try {
      findDataDir(places(exe));
      ADD_FAILURE() << "found data for " << exe;
    } catch (const DataError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("no game data found (KELSO_DATA_DIR is not set"), std::string::npos) << m;
      EXPECT_EQ(m.find("src/data"), std::string::npos) << m;
      if (*exe) {
        EXPECT_NE(m.find((root / "opt/share/kelso").string() + " holds no scenes"), std::string::npos) << m;
      }
    }
  }
}

}  // namespace
}  // namespace kelso::headless
