// The cost of our physics step over Bullet's own: one world of 500 static boxes (floor, walls
// and a grid of pillars) and 200 balls bouncing among them, built once through PhysicsWorld and
// once directly in Bullet. BM_PhysicsStep_Ratio steps both in turn and reports ours / Bullet's.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace kelso {
namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;

struct BoxSpec {
  Vec3 pos, size;
};
struct BallSpec {
  Vec3 pos, vel;
};

std::vector<BoxSpec> staticBoxes() {
  std::vector<BoxSpec> boxes = {
      {{0, -0.5f, 0}, {100, 1, 50}}, {{-50.5f, 2, 0}, {1, 4, 50}}, {{50.5f, 2, 0}, {1, 4, 50}},
      {{0, 2, -25.5f}, {100, 4, 1}}, {{0, 2, 25.5f}, {100, 4, 1}},
  };
  for (int i = 0; i < 33; ++i)
    for (int j = 0; j < 15; ++j) boxes.push_back({{-48.0f + 3 * i, 1, -21.0f + 3 * j}, {1, 2, 1}});
  return boxes;  // 500
}

std::vector<BallSpec> balls() {
  std::vector<BallSpec> out;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 10 - 5;  // [-5, 5)
  };
  for (int i = 0; i < 200; ++i) {
    Vec3 pos{-46.5f + 4.8f * (i % 20), 3 + 0.5f * (i % 7), -19.5f + 4.2f * (i / 20)};
    Vec3 vel{next(), 0, next()};
    out.push_back({pos, vel});
  }
  return out;
}

RigidBodySettings ballSettings() {
  RigidBodySettings s;
  s.restitution = 0.9f;
  s.friction = 0.2f;
  s.canSleep = false;  // keep all 200 moving for the whole run
  return s;
}
constexpr float kBallRadius = 0.4f;

struct OurWorld {
  PhysicsWorld world;
  std::vector<std::unique_ptr<RigidBody>> bodies;
  std::vector<ContactEvent> events;
  uint64_t serial = 0;

  OurWorld() {
    for (const BoxSpec& b : staticBoxes()) {
      Collider c;
      c.size = b.size;
      world.addBody({}, ++serial, {c}, nullptr, b.pos, Quat{}, Vec3::one());
    }
    Collider c;
    c.shape = ColliderShape::Sphere;
    c.radius = kBallRadius;
    for (const BallSpec& b : balls()) {
      RigidBody& rb = *bodies.emplace_back(std::make_unique<RigidBody>(ballSettings()));
      world.addBody({}, ++serial, {c}, &rb, b.pos, Quat{}, Vec3::one());
      rb.setVelocity(b.vel);
    }
  }
  void step() {
    world.step(kStep, events);
    events.clear();
  }
};

// The same world with nothing of ours: the settings our layer gives, written out for Bullet.
struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  BulletWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    for (const BoxSpec& b : staticBoxes()) {
      auto& shape = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) / 2));
      auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape.get())));
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.pos.x, b.pos.y, b.pos.z)));
      body->setFriction(1);
      body->setRestitution(1);
      world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    RigidBodySettings s = ballSettings();
    for (const BallSpec& b : balls()) {
      auto& shape = shapes.emplace_back(std::make_unique<btSphereShape>(kBallRadius));
      btVector3 inertia;
      shape->calculateLocalInertia(s.mass, inertia);
      auto& body = bodies.emplace_back(
          std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(s.mass, nullptr, shape.get(), inertia)));
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.pos.x, b.pos.y, b.pos.z)));
      body->setFriction(s.friction);
      body->setRestitution(s.restitution);
      body->setDamping(0, 1 - std::exp(-s.angularDrag));
      body->forceActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      body->setLinearVelocity(btVector3(b.vel.x, b.vel.y, b.vel.z));
    }
  }
  void step() { world.stepSimulation(kStep, 1, kStep); }
};

template <class W>
void runSteps(benchmark::State& state) {
  W w;
  for (int i = 0; i < kWarmUpSteps; ++i) w.step();
  for (auto _ : state) w.step();
  state.SetItemsProcessed(state.iterations());
}

void BM_PhysicsStep_Ours(benchmark::State& state) {
  runSteps<OurWorld>(state);
}
void BM_PhysicsStep_BulletOnly(benchmark::State& state) {
  runSteps<BulletWorld>(state);
}

// Both worlds step in turn, so that both see the same machine load; each step is timed alone.
void BM_PhysicsStep_Ratio(benchmark::State& state) {
  OurWorld ours;
  BulletWorld bullet;
  for (int i = 0; i < kWarmUpSteps; ++i) {
    ours.step();
    bullet.step();
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, bulletTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.step();
    auto t1 = Clock::now();
    bullet.step();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    bulletTime += t2 - t1;
  }
  state.counters["ratio_vs_bullet"] = std::chrono::duration<double>(oursTime) / std::chrono::duration<double>(bulletTime);
  // The two worlds should be one world: how far apart the balls ended (0 when they agree).
  double apart = 0;
  size_t ball = 0;
  ours.world.forEachDynamic([&](GameObject, const Vec3& p, const Quat&) {
    const btVector3& q = bullet.bodies[500 + ball++]->getWorldTransform().getOrigin();
    apart = std::max(apart, static_cast<double>((btVector3(p.x, p.y, p.z) - q).length()));
  });
  state.counters["max_pose_gap"] = apart;
}

// A fixed number of steps, so that every run covers the same stretch of simulated time.
constexpr int kSteps = 1500;
BENCHMARK(BM_PhysicsStep_Ours)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
BENCHMARK(BM_PhysicsStep_BulletOnly)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
BENCHMARK(BM_PhysicsStep_Ratio)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(3);

}  // namespace
}  // namespace kelso
