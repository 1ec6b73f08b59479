// Breakable and burnable objects: which weapon breaks or burns what, the countdown that takes a
// broken object away, the puzzles they open (the counted brick wall, the burnt sets, the pillars
// and walls), the pond of area 8 and the shop prank of area 1.
#include "world/break_swd.h"

#include <string>
#include <vector>

#include "enemies/enemy_names.h"
#include "game/game_fixture.h"
#include "world/puzzle_names.h"
#include "world/world_fixture.h"

namespace kelso::testing {
namespace {

using nlohmann::json;
namespace pn = puzzle_names;

json breakable(const std::string& name, const std::string& tag = "Untagged", const Vec3& at = {0, 40, 0}) {
  json o = namedObject(name, tag, at);
  o["colliders"] = {{{"shape", "box"}, {"size", {2, 2, 2}}}};
  o["behaviours"] = {{{"class", "BreakSwd"}, {"fields", {{"BurstObj", "BreakBurst"}, {"EtamaObj", "BurnBurst"}}}}};
  return o;
}

struct Puzzles : WorldTest {
  // The scene of `area` with the given objects, through its start-ups.
  void startIn(int area, const std::vector<json>& objects) {
    MyMove::Aria = area;
    startScene(objects);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(Engine::kFixedStep);
  }
  // A weapon (or anything else) of `tag` meets `target`: a solid contact, or entering its
  // trigger volume.
  void hit(const std::string& tag, GameObject target, bool trigger = false) {
    GameObject weapon = add("weapon", tag, target.position());
    engine->simulateContact(weapon, target, trigger);
    engine->destroy(weapon);
  }
  BreakSwd& breaker(GameObject o) { return *o.behaviour<BreakSwd>(); }
  // Broken (counting down to its removal) or burnt away (made inactive).
  bool broken(GameObject o) { return !o.activeSelf() || breaker(o).countdown() > 0; }
  std::vector<GameObject> named(const std::string& name) {
    std::vector<GameObject> out;
    for (GameObject g : engine->allObjects())
      if (g.name() == name) out.push_back(g);
    return out;
  }
};

// A hit by the sword wave, a bomb's blast, a fire ball touching it, or a fire ball entering its
// trigger volume.
enum Weapon { Sword, Bomb, FireTouch, FireEnters };
struct WeaponCase {
  const char* name;
  bool trigger;
  const char* tag;
};
const WeaponCase kWeapons[] = {
    {"sword", false, tags::kShowdTag}, {"bomb", false, tags::kBomTag}, {"fire", false, tags::kFire}, {"fire entering", true, tags::kFire}};

struct BreakCase {
  int area;
  const char* name;
  const char* tag;
  bool breaksBy[4];  // sword, bomb, fire, fire entering
};
const BreakCase kBreakCases[] = {
    {5, pn::kStoneSwd, tags::kCountTag, {true, false, false, false}},
    {1, pn::kStoneSwd, "Untagged", {true, false, false, false}},
    {2, pn::kStoneBom, tags::kConstTag, {false, true, false, false}},
    {7, pn::kStoneBom, tags::kConstTag, {false, true, false, false}},
    {4, pn::kPilerBom, tags::kConstTag, {false, true, false, false}},
    {7, pn::kTreeFire, "Untagged", {false, false, false, true}},
    {16, pn::kA16Pillar, "Untagged", {true, false, false, false}},
    {16, pn::kA16Wall, "Untagged", {true, false, false, false}},
    {16, pn::kF2Bad, tags::kCountTag2, {false, false, true, false}},
    {16, pn::kF2Good, tags::kCountTag, {false, false, true, false}},
    {12, "BurnPalm", tags::kCountTag, {false, false, true, false}},
    {13, "MoonCloud", "Untagged", {false, false, true, false}},
    // The floor-1 stone and the fences are of area 16 only; the bomb fence only opens a block.
    {5, pn::kA16Pillar, "Untagged", {false, false, false, false}},
    {5, pn::kF2Good, tags::kCountTag, {false, false, false, false}},
    {16, pn::kA16BombFence, "Untagged", {false, false, false, false}},
    {3, "AnyRock", "Untagged", {false, false, false, false}},
};

TEST_F(Puzzles, EachObjectBreaksOrBurnsByItsOwnWeaponOnly) {
  for (const BreakCase& c : kBreakCases) {
    for (int w = 0; w < 4; ++w) {
      SCOPED_TRACE(::testing::Message() << "area " << c.area << " " << c.name << " hit by " << kWeapons[w].name);
      startIn(c.area, {breakable(c.name, c.tag)});
      GameObject target = obj(c.name);
      hit(kWeapons[w].tag, target, kWeapons[w].trigger);
      EXPECT_EQ(broken(target), c.breaksBy[w]);
      // A break or burn shows where it happened.
      if (c.breaksBy[w]) {
        EXPECT_TRUE(obj("BreakBurst(Clone)") || obj("BurnBurst(Clone)"));
      }
    }
  }
}

TEST_F(Puzzles, ABrokenObjectGoesNineteenStepsLaterAndAHitInBetweenStartsTheCountAgain) {
  startIn(3, {breakable(pn::kStoneSwd, tags::kCountTag)});
  GameObject brick = obj(pn::kStoneSwd);
  hit(tags::kShowdTag, brick);
  EXPECT_EQ(brick.audio(), nullptr);  // a brick without a sound breaks all the same
  steps(10);
  EXPECT_EQ(breaker(brick).countdown(), 12);
  hit(tags::kShowdTag, brick);
  EXPECT_EQ(breaker(brick).countdown(), 2);
  steps(18);
  ASSERT_TRUE(brick);
  EXPECT_EQ(engine->countByTag(tags::kCountTag), 1u);  // still counted until it goes
  steps(1);
  EXPECT_FALSE(brick);
}

TEST_F(Puzzles, TheBurstOfABreakGoesAfterHalfASecond) {
  startIn(2, {breakable(pn::kStoneBom, tags::kConstTag, {3, 40, 5})});
  hit(tags::kBomTag, obj(pn::kStoneBom));
  GameObject pieces = obj("BreakBurst(Clone)");
  ASSERT_TRUE(pieces);
  expectNear(pieces.position(), {3, 40, 5});
  const Vec3 piece = pieces.firstChild().localPosition();
  for (int i = 0; i < 6; ++i) frame(0.05f);
  EXPECT_GT(pieces.firstChild().localPosition().length(), piece.length());  // flying apart
  for (int i = 0; i < 5; ++i) frame(0.05f);
  EXPECT_FALSE(pieces);
}

// Area 5: the wall stands open while a hit finds exactly 14 bricks counted, the hit one included.
TEST_F(Puzzles, TheBrickWallOpensOnTheHitThatCountsFourteenAndClosesOnTheNext) {
  std::vector<json> objects;
  for (int i = 0; i < 16; ++i) {
    json brick = breakable(pn::kStoneSwd, tags::kCountTag, {static_cast<float>(3 * i), 40, 0});
    brick["audio"] = {{{"clip", "se-brick"}}};
    objects.push_back(brick);
  }
  objects.push_back(namedObject(pn::kRenga13, tags::kConstTag, {175.05f, 3.35f, 46.42f}));
  startIn(5, objects);
  std::vector<GameObject> bricks = named(pn::kStoneSwd);
  const float expectedY[] = {3.35f, 3.35f, -20.35f, 3.35f};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(::testing::Message() << "hit " << k + 1 << " with " << engine->countByTag(tags::kCountTag) << " counted");
    hit(tags::kShowdTag, bricks[k]);
    EXPECT_EQ(bricks[k].audio()->playCount(), 1);
    expectNear(obj(pn::kRenga13).position(), {175.05f, expectedY[k], 46.42f}, 1e-4f);
    steps(19);  // the hit brick goes
    EXPECT_FALSE(bricks[k]);
  }
  // Two hits on one brick before it goes: both find it counted.
  startIn(5, objects);
  bricks = named(pn::kStoneSwd);
  hit(tags::kShowdTag, bricks[0]);
  hit(tags::kShowdTag, bricks[1]);
  steps(19);
  hit(tags::kShowdTag, bricks[2]);  // 14 counted
  expectNear(obj(pn::kRenga13).position(), {175.05f, -20.35f, 46.42f}, 1e-4f);
  hit(tags::kShowdTag, bricks[2]);  // still 14
  expectNear(obj(pn::kRenga13).position(), {175.05f, -20.35f, 46.42f}, 1e-4f);
  // Outside area 5 the bricks break without moving any wall.
  startIn(6, objects);
  hit(tags::kShowdTag, named(pn::kStoneSwd)[0]);
  steps(19);
  hit(tags::kShowdTag, named(pn::kStoneSwd)[0]);
  hit(tags::kShowdTag, named(pn::kStoneSwd)[1]);
  expectNear(obj(pn::kRenga13).position(), {175.05f, 3.35f, 46.42f}, 1e-4f);
}

// Area 12: the blocker goes when the last of the set burns, not before.
TEST_F(Puzzles, TheBurntSetOfAreaTwelveMovesItsBlockerOnTheLastBurnOnly) {
  const Vec3 closed{49.5f, 3, 225};
  std::vector<json> objects = {namedObject(pn::kBurnOK, tags::kConstTag, closed)};
  for (int i = 0; i < 10; ++i)
    objects.push_back(breakable("Burn" + std::to_string(i), tags::kCountTag, {static_cast<float>(4 * i), 40, 0}));
  startIn(12, objects);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    GameObject burnable = obj("Burn" + std::to_string(i));
    hit(tags::kFire, burnable);
    EXPECT_FALSE(burnable.activeSelf());
    EXPECT_EQ(obj(pn::kBurnOK).position(), i < 9 ? closed : Vec3(24.63f, 3.43f, -20.1f));
  }
}

// Area 16, floor 2: the block goes when every good fence is burnt while all five bad ones stand;
// burning a bad one puts it in the way.
TEST_F(Puzzles, TheFencesOfFloorTwoOpenOnlyWithEveryGoodOneBurntAndNoBadOne) {
  const Vec3 start{160, 30, 120}, closed{153.7f, 26.1f, 126.5f}, open{0.56f, -6.36f, -11.32f};
  std::vector<json> objects = {namedObject(pn::kBreak2F, tags::kConstTag, start)};
  for (int i = 0; i < 2; ++i) objects.push_back(breakable(pn::kF2Good, tags::kCountTag, {static_cast<float>(4 * i), 40, 0}));
  for (int i = 0; i < 5; ++i) objects.push_back(breakable(pn::kF2Bad, tags::kCountTag2, {static_cast<float>(4 * i), 40, 8}));

  startIn(16, objects);
  hit(tags::kFire, named(pn::kF2Good)[0]);
  EXPECT_EQ(obj(pn::kBreak2F).position(), start);  // one good fence left
  hit(tags::kFire, named(pn::kF2Good)[1]);
  EXPECT_EQ(obj(pn::kBreak2F).position(), open);

  startIn(16, objects);
  hit(tags::kFire, named(pn::kF2Bad)[0]);
  EXPECT_EQ(obj(pn::kBreak2F).position(), closed);
  hit(tags::kFire, named(pn::kF2Good)[0]);
  hit(tags::kFire, named(pn::kF2Good)[1]);
  EXPECT_EQ(obj(pn::kBreak2F).position(), closed);  // four bad fences left
}

// What a break or burn moves, per area: the object, or the first child of a holder.
struct MoveCase {
  const char* what;
  int area;
  const char* name;
  const char* weaponTag;
  const char* moved;
  bool firstChild;
  Vec3 to;  // or, with `stays`, the place it keeps
  bool stays = false;
};
const MoveCase kMoveCases[] = {
    {"the floor-1 stone opens floor 1", 16, pn::kA16Pillar, tags::kShowdTag, enemy_names::kBreak1F, false, {102.05f, -10.35f, -11.42f}},
    {"the bomb fence opens floor 3", 16, pn::kA16BombFence, tags::kBomTag, pn::kFloor3Holder, true, {-36.3f, -2.07f, -21.9f}},
    {"a bomb on the sandy spot opens the passage", 11, "SandySpot", tags::kBomTag, pn::kSandHolder, true, {-36.3f, -2.07f, -21.9f}},
    {"fire on the cloud takes the yellow block away", 13, "MoonCloud", tags::kFire, pn::kCloudHolder, true, {-2.24f, -2.49f, -6.06f}},
    {"the bombed pillar uncovers the chest", 4, pn::kPilerBom, tags::kBomTag, names::kTresHP, false, {74.3f, 0.33f, 185.6f}},
    {"the pillar uncovers no chest outside area 4", 3, pn::kPilerBom, tags::kBomTag, names::kTresHP, false, {1, 50, 1}, true},
    {"the sword does nothing to the sandy spot", 11, "SandySpot", tags::kShowdTag, pn::kSandHolder, true, {1, 50, 1}, true},
    {"a bomb on the cloud does nothing", 13, "MoonCloud", tags::kBomTag, pn::kCloudHolder, true, {1, 50, 1}, true},
};

TEST_F(Puzzles, EachBreakMovesWhatItsPuzzleOpens) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.what);
    json moved = namedObject(c.moved, tags::kConstTag, {1, 50, 1});
    if (c.firstChild) {
      moved = namedObject(c.moved, "Untagged", {0, 0, 0});
      moved["children"] = {namedObject(std::string(c.moved) + "Block", tags::kConstTag, {1, 50, 1})};
    }
    startIn(c.area, {breakable(c.name), moved});
    hit(c.weaponTag, obj(c.name));
    GameObject m = obj(c.moved);
    if (c.firstChild) m = m.firstChild();
    expectNear(m.position(), c.stays ? Vec3(1, 50, 1) : c.to, 1e-4f);
  }
}

TEST_F(Puzzles, TheSwordsmanSteppingIntoThePondOfAreaEightIsPutBackOnTheBridge) {
  const Vec3 bridge{133.08f, 0.04f, 25.05f};
  startIn(8, {breakable("PondWaterS", "Untagged", {138.5f, 0.125f, 11})});
  hero().setPosition({138, 0.71f, 12});
  touch(obj("PondWaterS"));
  expectNear(hero().position(), bridge, 1e-4f);
  EXPECT_TRUE(obj("PondWaterS"));

  startIn(9, {breakable("PondWaterS", "Untagged", {138.5f, 0.125f, 11})});
  hero().setPosition({138, 0.71f, 12});
  touch(obj("PondWaterS"));
  expectNear(hero().position(), {138, 0.71f, 12}, 1e-4f);
}

TEST_F(Puzzles, TheRunningButterflyEndsOnAnyBreakableObjectAndNothingElseDoes) {
  startIn(8, {breakable("Briar")});
  GameObject butterfly = add("P-tyou1-1(Clone)", tags::kEnemyTag);
  GameObject slime = add("P-slime(Clone)", tags::kEnemyTag);
  engine->simulateContact(slime, obj("Briar"), false);
  EXPECT_FALSE(slime.removing());
  engine->simulateContact(butterfly, obj("Briar"), false);
  EXPECT_TRUE(butterfly.removing());
  EXPECT_TRUE(obj("Briar"));
}

// Area 1: fire on any breakable object shows its flame each time; the first time it also opens
// the secret door and sends the merchant, woken, into the shop.
TEST_F(Puzzles, TheShopPrankOpensTheSecretDoorAndWakesTheMerchantOnce) {
  json merchant = namedObject(pn::kMerchantClone, tags::kHumanTag, {132.6f, 0.02f, 288.52f});
  merchant["animator"] = json::object();
  startIn(
      1, {breakable("Bookshelf", "Untagged", {140, 2.5f, 298.4f}), namedObject(names::kSdoor, "Untagged", {149.4f, 2.02f, 275}), merchant});
  GameObject shelf = obj("Bookshelf");
  hit(tags::kFire, shelf);
  GameObject flame = obj("BurnBurst(Clone)");
  ASSERT_TRUE(flame);
  expectNear(flame.position(), {140, 4, 296.9f}, 1e-4f);
  EXPECT_NEAR(flame.yaw(), 180, 1e-3f);
  expectNear(obj(names::kSdoor).position(), {133.92f, 2.02f, -10.6f}, 1e-4f);
  expectNear(obj(pn::kMerchantClone).position(), {147.56f, 6.36f, 298.32f}, 1e-4f);
  EXPECT_EQ(obj(pn::kMerchantClone).animator()->triggerCount(names::anim::kTalkTrig), 1);
  EXPECT_TRUE(shelf.activeSelf());
  EXPECT_EQ(breaker(shelf).countdown(), 0);  // the shelf stays

  // A second burn: another flame, but the door and the merchant are left where they are.
  obj(names::kSdoor).setPosition({149.4f, 2.02f, 275});
  hit(tags::kFire, shelf);
  EXPECT_EQ(named("BurnBurst(Clone)").size(), 2u);
  EXPECT_EQ(obj(names::kSdoor).position(), Vec3(149.4f, 2.02f, 275));
  EXPECT_EQ(obj(pn::kMerchantClone).animator()->triggerCount(names::anim::kTalkTrig), 1);

  // The merchant is only there while the swordsman stands in his room; the door opens all the same.
  startIn(1, {breakable("Bookshelf"), namedObject(names::kSdoor, "Untagged", {149.4f, 2.02f, 275})});
  hit(tags::kFire, obj("Bookshelf"));
  expectNear(obj(names::kSdoor).position(), {133.92f, 2.02f, -10.6f}, 1e-4f);
}

}  // namespace
}  // namespace kelso::testing
