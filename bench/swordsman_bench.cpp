// One physics step of the swordsman walking right through the first field among fifty
// enemies: his pushes, the contact pairs with every enemy body and the director's frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "player/my_move.h"
#include "real_data_engine.h"

namespace {

using kelso::Engine;
using kelso::Quat;
using kelso::Vec3;

constexpr float kStep = 0.02f;  // one frame of one physics step
constexpr int kEnemies = 50;

// Kinematic enemies as most real ones are: their bodies meet the swordsman and the walls.
constexpr char kTemplates[] = R"({"templates": [
  {"name": "BenchEnemy", "tag": "EnemyTag", "rigidbody": {"mass": 1, "kinematic": true, "useGravity": false},
   "colliders": [{"shape": "box", "size": [1.2, 1.2, 1.2]}]}
]})";

std::unique_ptr<Engine> fieldAmongEnemies() {
  kelso::MyMove::resetProgress();
  auto engine = kelso::realDataEngine(1);
  engine->addTemplates(kTemplates, "swordsman-bench");
  kelso::MyMove::AriaMove = 9990;  // the new-game arrival in the start room
  engine->loadSceneNow("MainField1");
  engine->frame(kStep);
  kelso::GameObject swordsman = engine->find("Mychar4Act7-8");
  const Vec3 at = swordsman.position();
  // A loose crowd over the room ahead and around him, none on his path's first metres.
  for (int i = 0; i < kEnemies; ++i) {
    const float dx = static_cast<float>(i % 10) * 4 - 18, dz = static_cast<float>(i / 10) * 4 + 3;
    engine->spawn(kelso::TemplateRef{"BenchEnemy"}, at + Vec3(dx, 0, dz), Quat::identity());
  }
  engine->pressHandler("Ron");
  engine->frame(kStep);
  return engine;
}

void BM_SwordsmanStepAmongFiftyEnemies(benchmark::State& state) {
  auto engine = fieldAmongEnemies();
  // Two seconds right, two seconds back: he stays in the room, so the crowd stays too.
  constexpr int kLeg = 100;
  int step = 0;
  bool right = true;
  for (auto _ : state) {
    if (++step % kLeg == 0) {
      engine->pressHandler(right ? "Roff" : "Loff");
      engine->pressHandler(right ? "Lon" : "Ron");
      right = !right;
    }
    engine->frame(kStep);
  }
  state.counters["enemies"] = static_cast<double>(engine->countByTag("EnemyTag"));
}
BENCHMARK(BM_SwordsmanStepAmongFiftyEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
