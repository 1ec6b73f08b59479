// The route files load, and a wrong step is named by its leg and step with what is wrong.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "playthrough/player_bot.h"
#include "playthrough/route.h"

namespace kelso::testing {
namespace {

namespace fs = std::filesystem;

// The drafts folder is optional, and directory_iterator would throw if it were missing. Each entry
// in it is loaded as a route, so nothing else can be kept there.
TEST(Route, TheRouteAndItsDraftsLoad) {
  std::vector<fs::path> files = {fs::path(KELSO_PLAYTHROUGH_DIR) / "route.json"};
  const fs::path drafts = fs::path(KELSO_PLAYTHROUGH_DIR) / "drafts";
  if (fs::exists(drafts))
    for (const auto& e : fs::directory_iterator(drafts)) files.push_back(e.path());
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    EXPECT_FALSE(loadRoute(f.string()).legs.empty());
  }
}

// Comparing whole sets catches a difference either way: an action the loader accepts but the bot
// lacks, and one the bot has but the loader refuses.
TEST(Route, TheBotPlaysEveryActionARouteMayNameAndNoOther) {
  std::set<std::string> played;
  for (const auto& [name, action] : PlayerBot::actions()) played.insert(name);
  EXPECT_EQ(played, routeActions());
}

// Each case goes in as the second step, behind a valid walk, so the error must point at steps[1]
// and not merely at the leg.
TEST(Route, AWrongStepIsNamedWithWhatIsWrong) {
  struct Case {
    const char* step;
    const char* message;
  };
  // Since readStep stops at the first broken rule, a case has to satisfy the checks that come
  // before the one it aims at: the step with both "object" and "objects" also gives "opens" for
  // that reason.
  const Case cases[] = {
      {R"({"do": "fly"})", "unknown action \"fly\""},
      {R"({"do": "burn", "objects": ["A", "B"]})", "burn names its objects but not what they open (\"opens\")"},
      {R"({"do": "burn", "object": "A", "objects": ["B"], "opens": "C"})", "burn names both an object and a list of objects"},
      {R"({"do": "walk", "at": [1, 2, 3], "magic": "speed"})", "only a straight walk or a room's fight holds a magic"},
      {R"({"do": "straight", "at": [1, 2, 3], "magic": "fire"})", "only a straight walk or a room's fight holds a magic"},
      {R"({"do": "straight"})", "straight gives no place (\"at\")"},
      {R"({"do": "clear", "opens": "A"})", "clear gives no place (\"at\")"},
      {R"({"do": "clear", "at": [1, 2, 3], "magic": "fire"})", "only a straight walk or a room's fight holds a magic"},
      {R"({"do": "fight", "at": [1, 2, 3]})", "fight names no foe"},
      {R"({"do": "door", "object": "A"})", "door says not where it leads (\"to\")"},
      {R"({"do": "gate", "object": "A"})", "gate says not where it leads (\"to\")"},
      {R"({"do": "walk", "at": [1, 2, 3], "shielded": true})", "only a fight's foe is shielded"},
      {R"({"do": "burn", "object": "A", "opens": "B", "reaches": "C"})", "burn gives both \"opens\" and \"reaches\""},
  };
  // The process id keeps test processes running side by side from overwriting each other's file.
  const fs::path file = fs::temp_directory_path() / ("kelso-route-" + std::to_string(::getpid()) + ".json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before loadRoute opens the file.
    std::ofstream(file) << R"({"legs": [{"area": 1, "scene": "MainField1", "steps": [{"do": "walk", "at": [0, 0, 0]}, )" << c.step
                        << "]}]}";
    try {
      loadRoute(file.string());
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      // The message begins with the file's path, so the parts are searched for instead of compared
      // whole.
      const std::string what = e.what();
      EXPECT_NE(what.find("legs[0] steps[1]: "), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  fs::remove(file);
}

}  // namespace
}  // namespace kelso::testing
