// The director's dummy in the real start field: a room entered walking backwards gets the dummy
// far below instead of its enemies, and is not counted as cleared behind him, so that the next
// entry facing it brings the fight.
#include "area/main_r.h"
#include "town_fixture.h"

namespace kelso::testing {
namespace {

using Dummy = TownTest;

TEST_F(Dummy, ARoomEnteredBackwardsKeepsItsFightForTheNextEntry) {
  enterArea(1, 9990);
  MainR* director = obj("AreaDirector").behaviour<MainR>();
  ASSERT_NE(director, nullptr);
  const Cell slimes{0, 0, 3};  // two slimes
  hero().setRotation(Quat::yaw(180));
  walkTo({25, 0.71f, 170}, 2);
  GameObject dummy = obj("P-damy(Clone)");
  ASSERT_TRUE(dummy);
  EXPECT_NEAR(dummy.position().y, hero().position().y - 50, 0.1f);
  EXPECT_FALSE(obj("P-slime(Clone)"));
  walkTo({25, 0.71f, 120}, 2);  // out again, the way he came
  EXPECT_EQ(director->room(slimes).state, 0);
  EXPECT_FALSE(dummy) << "taken away with the room change";
  hero().setRotation(Quat::yaw(0));
  walkTo({25, 0.71f, 152}, 2);
  EXPECT_EQ(engine->collectByTag(tags::kEnemyTag).size(), 2u);
}

}  // namespace
}  // namespace kelso::testing
