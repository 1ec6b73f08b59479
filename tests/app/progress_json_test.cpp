/*
 * Checks both directions between JSON and the game's progress, which lives in static fields of
 * MyMove: applyProgressJson writes them and progressToJson reads them. That state is shared by the
 * whole process, so the tests that change it reset it around themselves. Bad input must raise
 * StateError with a message that names the file, and must leave the fields as they were.
 */
#include "app/headless/progress_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/my_move.h"

namespace kelso::headless {
namespace {

class ProgressJson : public ::testing::Test {
 protected:
  void SetUp() override { MyMove::resetProgress(); }
  void TearDown() override { MyMove::resetProgress(); }
};

TEST_F(ProgressJson, StateComesBackInTheDumpInDeclarationOrder) {
  const std::string text =
      R"({"Aria":6,"KenLV":3,"Money":12345,"Item":[2,2,0,3,2,1,2,0,2,0],"Tres":[2,0,2,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0],)"
      R"("AriaMove":9996,"hp":12.5,"maxhp":60,"mp":40,"AdFlg":-7})";
  applyProgressJson(nlohmann::json::parse(text), "s.json");
  EXPECT_EQ(MyMove::Aria, 6);
  EXPECT_EQ(MyMove::Item[3], 3);
  EXPECT_EQ(MyMove::Tres[10], 2);
  EXPECT_EQ(MyMove::hp, 12.5f);
  EXPECT_EQ(MyMove::maxhp, 60.0f);
  // Floats are written as floats: maxhp 60 reads back as 60.0.
  std::string expected = text;
  // The 10 characters replaced are the key with its quotes, the colon and 60.
  expected.replace(expected.find("\"maxhp\":60"), 10, "\"maxhp\":60.0");
  // Compared as text, so key order counts. The parsed object sorts its keys, so this order has to
  // come from progressToJson itself.
  EXPECT_EQ(progressToJson().dump(), expected);
}

TEST_F(ProgressJson, MissingKeysKeepTheFreshLaunchValues) {
  MyMove::Money = 1;
  MyMove::Item[4] = 2;
  // Money and Item[4] were changed first, so 3000 and 0 below show that missing keys are reset and
  // not left as they stood.
  applyProgressJson(nlohmann::json::parse(R"({"Aria": 2})"), "s.json");
  EXPECT_EQ(MyMove::Aria, 2);
  EXPECT_EQ(MyMove::Money, 3000);
  EXPECT_EQ(MyMove::Item[4], 0);
  EXPECT_EQ(MyMove::hp, 40.0f);
}

// 0.71f widened to double is about 0.70999998, so a plain conversion would print a long tail. JSON
// has no NaN, hence the null.
TEST(FloatToJson, ShortestFormThatReadsBack) {
  EXPECT_EQ(floatToJson(0.71f).dump(), "0.71");
  EXPECT_EQ(floatToJson(22.6f).dump(), "22.6");
  EXPECT_EQ(floatToJson(-1.5f).dump(), "-1.5");
  EXPECT_EQ(static_cast<float>(floatToJson(0.1f + 0.2f).get<double>()), 0.1f + 0.2f);
  EXPECT_TRUE(floatToJson(std::numeric_limits<float>::quiet_NaN()).is_null());
}

struct BadState {
  std::string json;
  std::string message;
};

void PrintTo(const BadState& c, std::ostream* os) {
  *os << c.message;
}

class StateErrors : public ::testing::TestWithParam<BadState> {};

TEST_P(StateErrors, NameTheKeyAndChangeNothing) {
  MyMove::resetProgress();
  // 777 is neither the fresh value 3000 nor a number in the table, so it survives only if nothing
  // was reset or applied.
  MyMove::Money = 777;
  try {
    applyProgressJson(nlohmann::json::parse(GetParam().json), "s.json");
    FAIL() << "accepted";
  } catch (const StateError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  EXPECT_EQ(MyMove::Money, 777);  // not even the good keys before the bad one were applied
  EXPECT_EQ(MyMove::Aria, 0);
  MyMove::resetProgress();
}

// 4294967296 is 2^32, too large for a 32-bit integer, and 1e300 fits a double but not a float. The
// rows that hold an object start with a valid Aria, so applying keys one by one would be caught.
INSTANTIATE_TEST_SUITE_P(Table, StateErrors,
                         ::testing::Values(BadState{R"([1, 2])", "state s.json: expected a JSON object"},
                                           BadState{R"({"Aria": 1, "Gold": 5})", "state s.json: unknown key \"Gold\""},
                                           BadState{R"({"Aria": 1, "Money": 1.5})", "key \"Money\": expected a whole number"},
                                           BadState{R"({"Aria": 1, "Money": "3000"})", "key \"Money\": expected a whole number"},
                                           BadState{R"({"Aria": 1, "Money": 4294967296})", "key \"Money\": expected a whole number"},
                                           BadState{R"({"Aria": 1, "hp": true})", "key \"hp\": expected a number"},
                                           BadState{R"({"Aria": 1, "hp": 1e300})", "key \"hp\": expected a number"},
                                           BadState{R"({"Aria": 1, "Item": [0,0,0,0,0,0,0,0,0]})",
                                                    "key \"Item\": expected an array of 10 whole numbers"},
                                           BadState{R"({"Aria": 1, "Tres": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"x"]})",
                                                    "key \"Tres\": expected an array of 20"},
                                           BadState{R"({"Aria": 1, "Item": 5})", "key \"Item\": expected an array"}));

TEST(StateFile, UnreadableFileIsNamed) {
  try {
    loadProgressFile("/nonexistent/state.json");
    FAIL() << "accepted";
  } catch (const StateError& e) {
    // The whole text is compared, including the system's wording for a missing file.
    EXPECT_EQ(std::string(e.what()), "state /nonexistent/state.json: cannot be read (No such file or directory)");
  }
}

}  // namespace
}  // namespace kelso::headless
