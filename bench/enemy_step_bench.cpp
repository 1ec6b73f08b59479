// One physics step of a walled room holding twenty enemies of area 14, one of every kind there,
// and the shots they keep firing: the enemies' patterns, the shots' flight, the physics world
// and the contacts, as a frame of one step runs them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "player/my_move.h"
#include "real_data_engine.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr const char* kRoomEnemies[] = {
    "P-slime",   "P-palte1-8",  "P-snow1-3", "P-miira1-2", "P-haniwa", "P-musa1-8",  "P-pump1-7", "P-zombi1-4", "P-plant2-3", "P-nbaa1-5",
    "P-book2-1", "P-kanoke1-6", "P-birdBL4", "P-fish1-8",  "P-slmeR",  "P-virus1-5", "P-huwa",    "P-vazz",     "P-kinoko",   "P-wood",
};

GameObject box(Engine& e, const std::string& name, const std::string& tag, const Vec3& at, const Vec3& size) {
  GameObject o = e.createObject(name, tag);
  o.setPosition(at);
  Collider c;
  c.size = size;
  e.addCollider(o, c);
  return o;
}

std::unique_ptr<Engine> roomOfTwenty() {
  MyMove::resetProgress();
  MyMove::Aria = 14;
  std::unique_ptr<Engine> e = realDataEngine(14);
  e->loadSceneText(R"({"objects": []})", "EnemyRoom");
  // Floor and four walls of one 50 x 50 room.
  box(*e, "Ground", tags::kGraundTag, {25, -0.5f, 25}, {50, 1, 50});
  box(*e, "WallN", tags::kConstTag, {25, 5, 50}, {50, 10, 1});
  box(*e, "WallS", tags::kConstTag, {25, 5, 0}, {50, 10, 1});
  box(*e, "WallE", tags::kConstTag, {50, 5, 25}, {1, 10, 50});
  box(*e, "WallW", tags::kConstTag, {0, 5, 25}, {1, 10, 50});
  GameObject hero = box(*e, names::kSwordsman, tags::kMyTag, {25, 0.7f, 25}, {1, 1.4f, 1});
  RigidBodySettings still;
  still.kinematic = true;
  still.useGravity = false;
  e->addRigidBody(hero, still);
  e->createObject(names::kArea14Stop2).setPosition({49.7f, 0, 50.4f});
  int i = 0;
  for (const char* t : kRoomEnemies) {
    const Vec3 at{5.0f + 10 * static_cast<float>(i % 5), 0.7f, 8.0f + 9 * static_cast<float>(i / 5)};
    e->spawn(e->templateNamed(t), at, Quat::yaw(180));
    ++i;
  }
  // Three seconds of play, so that the shots in flight are as many as they stay.
  for (int s = 0; s < 150; ++s) e->frame(Engine::kFixedStep);
  return e;
}

void BM_EnemyRoomStep(benchmark::State& state) {
  std::unique_ptr<Engine> e = roomOfTwenty();
  for (auto _ : state) e->frame(Engine::kFixedStep);
  state.counters["enemies"] = 20;
  state.counters["shots"] = static_cast<double>(e->countByTag(tags::kEnemyTag)) - 20;
}
BENCHMARK(BM_EnemyRoomStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelso
