// Walking: the direction buttons and the arrow keys steer along the four axis directions, each
// physics step pushes the body while its speed on that axis is below the cap, and the sword
// timer that paces the swings runs with the same step.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

struct Facing {
  int code;  // DIST
  float yaw;
};
constexpr Facing kFacings[] = {{1, -90}, {2, 90}, {3, 0}, {4, 180}};

float yawOf(int code) {
  auto f = std::find_if(std::begin(kFacings), std::end(kFacings), [code](const Facing& x) { return x.code == code; });
  return f == std::end(kFacings) ? 0 : f->yaw;
}

// One axis of walking: the flag that drives it, the flag a turn onto it clears, its force and
// its speed cap, and the velocity component the cap is checked on.
struct Axis {
  int MyMove::*drive;
  int MyMove::*other;
  float MyMove::*power;
  float MyMove::*cap;
  float Vec3::*component;
};
constexpr Axis kAlongX{&MyMove::key, &MyMove::keyZ, &MyMove::power, &MyMove::maxSpeed, &Vec3::x};
constexpr Axis kAlongZ{&MyMove::keyZ, &MyMove::key, &MyMove::powerZ, &MyMove::maxspeedZ, &Vec3::z};

// Holding a direction: the axis is driven; the heading is only re-set when the code changes.
void steer(MyMove& m, const Axis& axis, int code) {
  m.*axis.drive = 1;
  if (m.DIST == code) return;
  m.gameObject().setRotation(Quat::yaw(yawOf(code)));
  m.*axis.other = 0;
  m.DIST = code;
}

// The push along the facing direction, read after this half's turns.
void push(MyMove& m, const Axis& axis) {
  RigidBody* rb = m.gameObject().rigidBody();
  if (!rb) return;
  if (std::fabs(rb->velocity().*axis.component) < m.*axis.cap)
    rb->addForce(m.gameObject().forward() * static_cast<float>(m.*axis.drive) * (m.*axis.power));
}

struct HeldButton {
  bool MyMove::*held;
  int code;
};
// Left before right and up before down: with both of a pair held the second one wins the step.
constexpr HeldButton kButtonsX[] = {{&MyMove::Lnowz, 1}, {&MyMove::Rnowz, 2}};
constexpr HeldButton kButtonsZ[] = {{&MyMove::Unowz, 3}, {&MyMove::Dnowz, 4}};

struct Arrow {
  Key key;
  int code;
};
// The arrow keys test right before left.
constexpr Arrow kArrowsX[] = {{Key::Right, 2}, {Key::Left, 1}};
constexpr Arrow kArrowsZ[] = {{Key::Up, 3}, {Key::Down, 4}};
constexpr Key kArrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};

void stop(MyMove& m) {
  if (RigidBody* rb = m.gameObject().rigidBody()) rb->setVelocity(Vec3::zero());
}

void press(MyMove& m, bool MyMove::*held) {
  m.*held = true;
  m.runFlg = 1;
  if (m.animatorz) {
    m.animatorz->setTrigger(names::anim::kRunTrigger);
    m.animatorz->setBool(names::anim::kRunEndBooler, false);
  }
}

// Any release stops all motion; a button still held drives again from the next step.
void release(MyMove& m, bool MyMove::*held) {
  m.*held = false;
  m.runFlg = 3;
  if (m.animatorz) m.animatorz->setBool(names::anim::kRunEndBooler, true);
  stop(m);
  m.key = 0;
  m.keyZ = 0;
}

template <size_t N>
void keyHalf(MyMove& m, const Arrow (&arrows)[N], const Axis& axis) {
  World& w = m.world();
  for (const Arrow& a : arrows)
    if (w.keyHeld(a.key)) steer(m, axis, a.code);
  for (const Arrow& a : arrows)
    if (w.keyReleased(a.key)) {
      stop(m);
      m.*axis.drive = 0;
    }
  push(m, axis);
}

constexpr float kGroundLeavePush = 3500;

}  // namespace

void MyMove::Lon() {
  press(*this, &MyMove::Lnowz);
}
void MyMove::Loff() {
  release(*this, &MyMove::Lnowz);
}
void MyMove::Ron() {
  press(*this, &MyMove::Rnowz);
}
void MyMove::Roff() {
  release(*this, &MyMove::Rnowz);
}
void MyMove::Uon() {
  press(*this, &MyMove::Unowz);
}
void MyMove::Uoff() {
  release(*this, &MyMove::Unowz);
}
void MyMove::Don() {
  press(*this, &MyMove::Dnowz);
}
void MyMove::Doff() {
  release(*this, &MyMove::Dnowz);
}

void MyMove::BTmove() {
  for (const HeldButton& b : kButtonsX)
    if (this->*b.held) steer(*this, kAlongX, b.code);
  push(*this, kAlongX);
  for (const HeldButton& b : kButtonsZ)
    if (this->*b.held) steer(*this, kAlongZ, b.code);
  push(*this, kAlongZ);
}

void MyMove::KeyMove() {
  keyHalf(*this, kArrowsX, kAlongX);
  keyHalf(*this, kArrowsZ, kAlongZ);
}

// The arrow step runs once a frame, in the frame's first physics step, so that its push lands
// in a step as the buttons' push does; the drive flags it sets also feed the button step, which
// is why the body's drag is chosen for both pushes together. A frame without a physics step
// still sees a released arrow stop him.
namespace {

bool keyboardInUse(World& w) {
  return std::any_of(std::begin(kArrows), std::end(kArrows), [&w](Key k) { return w.keyHeld(k) || w.keyReleased(k); });
}

bool anyArrowReleased(World& w) {
  return std::any_of(std::begin(kArrows), std::end(kArrows), [&w](Key k) { return w.keyReleased(k); });
}

}  // namespace

void MyMove::update() {
  if (!keysSteppedThisFrame_ && anyArrowReleased(world())) KeyMove();
  keysSteppedThisFrame_ = false;
}

void MyMove::fixedUpdate() {
  // The swing asked for the timer; it starts here, so presses before this step all count.
  if (swdFlg == 2 && deltaSWD == 0) {
    deltaSWD = 0.01f;
    world().log("BTfunct" + std::to_string(BTfunct));
    world().log("エリア" + std::to_string(Aria));
  }
  if (deltaSWD > 0) {
    deltaSWD += world().fixedDeltaTime();
    if (deltaSWD > spanSWD) {
      deltaSWD = 0;
      swdFlg = 0;
      // The run animation resumes after the swing.
      if (runFlg == 1 && animatorz) {
        animatorz->setTrigger(names::anim::kRunTrigger);
        animatorz->setBool(names::anim::kRunEndBooler, false);
      }
    }
  }
  if (!keysSteppedThisFrame_ && keyboardInUse(world())) {
    KeyMove();
    keysSteppedThisFrame_ = true;
  }
  BTmove();
  if (RigidBody* rb = gameObject().rigidBody()) rb->addForce({0, -Graviga, 0}, ForceMode::Acceleration);
}

void MyMove::onCollisionExit(GameObject other) {
  // Leaving the ground (a ledge, a bump) presses him back down instead of letting him float.
  if (other.tag() != tags::kGraundTag) return;
  if (RigidBody* rb = gameObject().rigidBody()) rb->addForce(-gameObject().up() * kGroundLeavePush, ForceMode::Force);
}

}  // namespace kelso
