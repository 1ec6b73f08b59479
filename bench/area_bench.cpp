// The area director's room change: entering a room of five enemies clears the room left
// behind and spawns the five copies ahead of him, all within one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "area/register_area.h"
#include "engine/engine.h"
#include "player/my_move.h"

namespace {

using kelso::Engine;
using kelso::EngineConfig;
using kelso::Vec3;

constexpr float kFrame = 1.0f / 60;
// Area 4: (0, 0, 2) holds five copies of the wood template; (1, 0, 0), the initial room, none.
constexpr Vec3 kQuietRoom{75, 0.71f, 25};
constexpr Vec3 kFiveRoom{25, 0.71f, 125};

// Enemies with a body and a collider, as the real templates have, so their removal and
// creation reach the physics world.
constexpr char kTemplates[] = R"({"templates": [
  {"name": "Wood", "tag": "EnemyTag", "rigidbody": {"mass": 1, "freeze": ["Rotation"]},
   "colliders": [{"shape": "box", "size": [1, 2, 1]}]}
]})";

constexpr char kScene[] = R"({"objects": [
  {"name": "Mychar4Act7-8", "tag": "MyTag", "position": [75, 0.71, 25]},
  {"name": "Dep-2cam", "position": [75, 2.71, 20]},
  {"name": "Ground", "tag": "GraundTag", "position": [50, -0.5, 100], "colliders": [{"shape": "box", "size": [100, 1, 200]}]},
  {"name": "director", "audio": [{"clip": "bgm"}], "behaviours": [{"class": "MainR", "fields": {"PrefWood": "Wood"}}]}
]})";

std::unique_ptr<Engine> areaFourEngine() {
  kelso::MyMove::resetProgress();
  kelso::MyMove::Aria = 4;
  auto engine = std::make_unique<Engine>(EngineConfig{});
  kelso::registerAreaClasses(engine->classes());
  engine->addTemplates(kTemplates, "area-bench");
  engine->loadSceneText(kScene, "AreaBench");
  engine->frame(kFrame);
  return engine;
}

void BM_RoomChangeSpawningFive(benchmark::State& state) {
  auto engine = areaFourEngine();
  kelso::GameObject swordsman = engine->find("Mychar4Act7-8");
  for (auto _ : state) {
    state.PauseTiming();
    swordsman.setPosition(kQuietRoom);  // the five are left alive: the room stays uncleared
    engine->frame(kFrame);
    swordsman.setPosition(kFiveRoom);
    state.ResumeTiming();
    engine->frame(kFrame);
  }
  state.counters["enemies"] = static_cast<double>(engine->countByTag("EnemyTag"));
}
BENCHMARK(BM_RoomChangeSpawningFive)->Unit(benchmark::kMicrosecond);

// The same frame without a room change: the camera and the cell only.
void BM_DirectorFrameWithoutRoomChange(benchmark::State& state) {
  auto engine = areaFourEngine();
  for (auto _ : state) engine->frame(kFrame);
}
BENCHMARK(BM_DirectorFrameWithoutRoomChange)->Unit(benchmark::kMicrosecond);

}  // namespace
