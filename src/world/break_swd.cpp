#include "world/break_swd.h"

#include "enemies/enemy_names.h"
#include "platform/components.h"
#include "platform/world.h"
#include "player/my_move.h"
#include "state/names.h"
#include "world/puzzle_names.h"

namespace kelso {
namespace {

namespace pn = puzzle_names;

constexpr int kAnyArea = 0;
constexpr int kBroken = 2;     // the countdown's first value
constexpr int kLastStep = 20;  // the countdown's value after which the object goes
constexpr int kPrankDone = 2;

// Area 5: the wall stands open while the hit brick finds exactly this many bricks counted.
constexpr int kBricksWhenOpen = 14;
constexpr Vec3 kRengaClosed{175.05f, 3.35f, 46.42f};
constexpr Vec3 kRengaOpen{175.05f, -20.35f, 46.42f};
constexpr Vec3 kBreak1FOpen{102.05f, -10.35f, -11.42f};
constexpr Vec3 kHpChestUncovered{74.3f, 0.33f, 185.6f};
// The first children of the passage holders of areas 11 and 16 go to the same place.
constexpr Vec3 kHolderChildAway{-36.3f, -2.07f, -21.9f};
constexpr Vec3 kBurnOKOpen{24.63f, 3.43f, -20.1f};
constexpr Vec3 kCloudAway{-2.24f, -2.49f, -6.06f};
constexpr Vec3 kSdoorOpen{133.92f, 2.02f, -10.6f};
constexpr Vec3 kMerchantWoken{147.56f, 6.36f, 298.32f};
constexpr Vec3 kPrankFlameOffset{0, 1.5f, -1.5f};
constexpr Vec3 kBreak2FClosed{153.7f, 26.1f, 126.5f};
constexpr Vec3 kBreak2FOpen{0.56f, -6.36f, -11.32f};
// Area 16, floor 2: solved when no "F2good" is left and all five "F2bad" still stand.
constexpr size_t kGoodFencesWhenSolved = 0;
constexpr size_t kBadFencesWhenSolved = 5;
constexpr Vec3 kBridge{133.08f, 0.04f, 25.05f};
constexpr int kResetArea = 8;

// The end screens show the first child of "Canvas" after their time.
struct PanelTimer {
  int area;
  float seconds;
};
constexpr PanelTimer kPanelTimers[] = {{names::kEndingArea, 50}, {names::kGameOverArea, 4}};
constexpr Vec3 kPanelShown{-150, -100, -631};

void moveTo(World& w, const char* name, const Vec3& to) {
  if (GameObject o = w.find(name)) o.setPosition(to);
}
void moveFirstChildTo(World& w, const char* holder, const Vec3& to) {
  GameObject h = w.find(holder);
  if (GameObject child = h ? h.firstChild() : GameObject{}) child.setPosition(to);
}

}  // namespace

// How a contact is told apart: by the other's tag or by its name, in one area or any, for one
// own name or any; every row that holds is carried out, in this order.
struct BreakSwd::Reaction {
  enum By { Tag, Name };
  By by;
  const char* other;
  int area;
  const char* own;  // null: any object with this behaviour
  void (BreakSwd::*act)(GameObject other);
};

const BreakSwd::Reaction BreakSwd::kReactions[] = {
    {Reaction::Tag, tags::kShowdTag, kAnyArea, pn::kStoneSwd, &BreakSwd::breakBrick},
    {Reaction::Tag, tags::kShowdTag, 16, pn::kA16Pillar, &BreakSwd::breakFloor1Pillar},
    {Reaction::Tag, tags::kShowdTag, 16, pn::kA16Wall, &BreakSwd::vanish},
    {Reaction::Tag, tags::kBomTag, kAnyArea, pn::kStoneBom, &BreakSwd::breakOff},
    {Reaction::Tag, tags::kBomTag, kAnyArea, pn::kPilerBom, &BreakSwd::breakPillar},
    {Reaction::Tag, tags::kBomTag, 11, nullptr, &BreakSwd::openSandBank},
    {Reaction::Tag, tags::kBomTag, kAnyArea, pn::kA16BombFence, &BreakSwd::openFloor3},
    {Reaction::Tag, tags::kMyTag, kResetArea, nullptr, &BreakSwd::putSwordsmanBack},
    {Reaction::Name, enemy_names::kButterfly, kAnyArea, nullptr, &BreakSwd::stopButterfly},
    {Reaction::Tag, tags::kFire, 12, nullptr, &BreakSwd::burnCounted},
    {Reaction::Tag, tags::kFire, 13, nullptr, &BreakSwd::burnCloud},
    {Reaction::Tag, tags::kFire, 1, nullptr, &BreakSwd::shopPrank},
    {Reaction::Tag, tags::kFire, 16, pn::kF2Bad, &BreakSwd::burnBadFence},
    {Reaction::Tag, tags::kFire, 16, pn::kF2Good, &BreakSwd::burnGoodFence},
};

void BreakSwd::start() {
  ReciveAria = MyMove::SendAriaNum();
}

void BreakSwd::fixedUpdate() {
  // A broken object keeps reacting until it goes.
  if (a > 0) {
    ++a;
    if (a > kLastStep) world().destroy(gameObject());
  }
  for (const PanelTimer& t : kPanelTimers)
    if (ReciveAria == t.area) showPanelAfter(t.seconds);
}

void BreakSwd::showPanelAfter(float seconds) {
  delta += world().fixedDeltaTime();
  if (delta <= seconds) return;
  GameObject canvas = world().find(pn::kCanvas);
  if (GameObject panel = canvas ? canvas.firstChild() : GameObject{}) {
    panel.setLocalScale(Vec3::one());
    panel.setLocalPosition(kPanelShown);
  }
  world().destroy(gameObject());
}

void BreakSwd::onCollisionEnter(GameObject other) {
  const std::string& own = gameObject().name();
  for (const Reaction& r : kReactions) {
    if ((r.by == Reaction::Tag ? other.tag() : other.name()) != r.other) continue;
    if (r.area != kAnyArea && r.area != ReciveAria) continue;
    if (r.own && own != r.own) continue;
    (this->*r.act)(other);
  }
}

void BreakSwd::onTriggerEnter(GameObject other) {
  if (other.tag() == tags::kFire && gameObject().name() == pn::kTreeFire) {
    a = kBroken;
    burst();
  }
}

void BreakSwd::burst() {
  if (BurstObj) world().spawn(BurstObj, gameObject().position(), Quat::identity());
}

void BreakSwd::breakBrick(GameObject) {
  if (AudioSource* s = gameObject().audio()) s->play();
  a = kBroken;
  burst();
  if (ReciveAria != 5) return;
  // The hit brick is still counted until it goes, and every hit sets the wall anew.
  const bool open = world().countByTag(tags::kCountTag) == kBricksWhenOpen;
  moveTo(world(), pn::kRenga13, open ? kRengaOpen : kRengaClosed);
}

void BreakSwd::breakOff(GameObject) {
  a = kBroken;
  burst();
}

void BreakSwd::breakPillar(GameObject other) {
  breakOff(other);
  if (ReciveAria == 4) moveTo(world(), names::kTresHP, kHpChestUncovered);
}

void BreakSwd::breakFloor1Pillar(GameObject other) {
  moveTo(world(), enemy_names::kBreak1F, kBreak1FOpen);
  vanish(other);
}

void BreakSwd::vanish(GameObject) {
  burst();
  gameObject().setActive(false);
}

void BreakSwd::openSandBank(GameObject) {
  burst();
  moveFirstChildTo(world(), pn::kSandHolder, kHolderChildAway);
}

void BreakSwd::openFloor3(GameObject) {
  burst();
  moveFirstChildTo(world(), pn::kFloor3Holder, kHolderChildAway);
}

void BreakSwd::putSwordsmanBack(GameObject) {
  moveTo(world(), names::kSwordsman, kBridge);
}

void BreakSwd::stopButterfly(GameObject other) {
  world().destroy(other);
}

void BreakSwd::burnCounted(GameObject other) {
  // This object is still counted: a count of one means it is the last.
  if (world().countByTag(tags::kCountTag) == 1) moveTo(world(), pn::kBurnOK, kBurnOKOpen);
  vanish(other);
}

void BreakSwd::burnCloud(GameObject other) {
  moveFirstChildTo(world(), pn::kCloudHolder, kCloudAway);
  vanish(other);
}

void BreakSwd::shopPrank(GameObject) {
  GameObject self = gameObject();
  if (EtamaObj) world().spawn(EtamaObj, self.position() + kPrankFlameOffset, Quat::euler({0, 180, 0}));
  if (b != 0) return;
  moveTo(world(), names::kSdoor, kSdoorOpen);
  // The merchant is only there while the swordsman stands in his room.
  if (GameObject merchant = world().find(pn::kMerchantClone)) {
    merchant.setPosition(kMerchantWoken);
    if (Animator* anim = merchant.animator()) anim->setTrigger(names::anim::kTalkTrig);
  }
  b = kPrankDone;
}

void BreakSwd::burnBadFence(GameObject other) {
  vanish(other);
  moveTo(world(), pn::kBreak2F, kBreak2FClosed);
}

void BreakSwd::burnGoodFence(GameObject other) {
  vanish(other);
  if (world().countByTag(tags::kCountTag) == kGoodFencesWhenSolved && world().countByTag(tags::kCountTag2) == kBadFencesWhenSolved)
    moveTo(world(), pn::kBreak2F, kBreak2FOpen);
}

void BreakSwd::registerClass(ClassRegistry& reg) {
  reg.add<BreakSwd>("BreakSwd").field("EtamaObj", &BreakSwd::EtamaObj).field("BurstObj", &BreakSwd::BurstObj);
}

}  // namespace kelso
