// A new game on foot: the way east out of the start field stays shut until the merchant of the
// tool shop has spoken, and then leads into area 2.
#include "area/main_r.h"
#include "scenes/scene_level.h"
#include "scenes/walk_bot.h"
#include "town_fixture.h"

namespace kelso::testing {
namespace {

using WayEast = TownTest;

TEST_F(WayEast, ANewGameLeavesTheStartFieldOnceTheMerchantHasSpoken) {
  engine->loadSceneNow(names::kTitleScene);
  frames(1);
  press("GameStartJ");
  frames(1);
  ASSERT_EQ(engine->sceneName(), "MainField1");
  // No fights on the way: the rooms keep their enemies to themselves.
  MainR* director = obj("AreaDirector").behaviour<MainR>();
  ASSERT_NE(director, nullptr);
  director->PrefSlimG = director->PrefWood = director->PrefKinoko = director->PrefDamy = TemplateRef{};
  const Level level = readLevel("MainField1");
  const WalkTarget east{obj("TravelTo2"), 2, 12, Cell{5, 0, 4}};

  WalkOutcome shut = walkInto(*engine, east, level);
  EXPECT_FALSE(shut.reached) << "the way east is open before the merchant spoke";
  EXPECT_NE(shut.detail.find("no way on foot"), std::string::npos) << shut.detail;
  ASSERT_EQ(engine->sceneName(), "MainField1");

  WalkOutcome shop = walkInto(*engine, {obj("TravelTo2"), 0, 0, std::nullopt, Vec3{132.6f, 0.71f, 287.5f}}, level);
  ASSERT_TRUE(shop.reached) << shop.detail;
  EXPECT_EQ(serif(), "This is a tool shop. Get close to the item you want.");

  WalkOutcome out = walkInto(*engine, {obj("TravelTo2"), 2, 12, Cell{5, 0, 4}}, level);
  EXPECT_TRUE(out.reached) << out.detail;
  EXPECT_EQ(engine->sceneName(), "MainField2");
}

}  // namespace
}  // namespace kelso::testing
