// Engine costs the game pays every frame: a frame of an idle field, and the name and tag
// look-ups that the logic makes many times a frame, among more and more other objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/headless/runner.h"
#include "engine/engine.h"
#include "player/my_move.h"
#include "real_data_engine.h"
#include "state/names.h"

namespace {

using kelso::Engine;
using kelso::EngineConfig;

// The first field after a new game, standing still once the swordsman has landed.
void BM_IdleFieldFrame(benchmark::State& state) {
  auto engine = kelso::realDataEngine(1);
  kelso::MyMove::AriaMove = 9990;  // the new-game entry
  engine->loadSceneNow(kelso::names::fieldScene(1));
  for (int i = 0; i < 120; ++i) engine->frame(kelso::headless::kFrameTime);
  for (auto _ : state) engine->frame(kelso::headless::kFrameTime);
  state.counters["objects"] = static_cast<double>(engine->objectCount());
}
BENCHMARK(BM_IdleFieldFrame);

// N objects with distinct names, ten of them carrying the probed tag.
std::unique_ptr<Engine> crowd(int n) {
  auto engine = std::make_unique<Engine>(EngineConfig{});
  engine->loadSceneText(R"({"objects": []})", "Crowd");
  for (int i = 0; i < n; ++i) engine->createObject("obj" + std::to_string(i), i % (n / 10) == 0 ? "Probe" : "Untagged");
  return engine;
}

void BM_FindByName(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto engine = crowd(n);
  const std::string name = "obj" + std::to_string(n / 2);
  for (auto _ : state) benchmark::DoNotOptimize(engine->find(name));
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(1000)->Arg(10000);

void BM_CollectByTag(benchmark::State& state) {
  auto engine = crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine->collectByTag("Probe"));
}
BENCHMARK(BM_CollectByTag)->Arg(100)->Arg(1000)->Arg(10000);

// A physics step's frame among ten objects that step themselves and N whose behaviours have
// neither callback of their own (a chest, a trigger, a counter): the passes call only what runs,
// so the frame should cost the same for every N.
class Stepper : public kelso::Behaviour {
 public:
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};
class Quiet : public kelso::Behaviour {
 public:
  void onTriggerEnter(kelso::GameObject) override {}
};

void BM_FrameAmongQuietBehaviours(benchmark::State& state) {
  auto engine = std::make_unique<Engine>(EngineConfig{});
  engine->classes().add<Stepper>("Stepper");
  engine->classes().add<Quiet>("Quiet");
  engine->loadSceneText(R"({"objects": []})", "Quiet");
  for (int i = 0; i < 10; ++i) engine->addBehaviour(engine->createObject("stepper" + std::to_string(i), "Untagged"), "Stepper");
  for (int i = 0; i < state.range(0); ++i) engine->addBehaviour(engine->createObject("quiet" + std::to_string(i), "Untagged"), "Quiet");
  engine->frame(Engine::kFixedStep);  // the start-ups
  for (auto _ : state) engine->frame(Engine::kFixedStep);
  state.counters["objects"] = static_cast<double>(engine->objectCount());
}
BENCHMARK(BM_FrameAmongQuietBehaviours)->Arg(0)->Arg(1000)->Arg(10000);

}  // namespace
