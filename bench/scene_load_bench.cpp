// Loading a field scene: reading its file, building its objects and expanding its level, as a
// passage does. Measured on the area with the most objects, which the benchmark finds itself, so
// it follows the scenes as they grow. The aim is under 10 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "player/my_move.h"
#include "real_data_engine.h"
#include "state/names.h"

namespace {

using kelso::Engine;

// The playable area whose scene builds the most objects.
int largestArea(Engine& engine) {
  int best = 1;
  size_t most = 0;
  for (int area = 1; area <= 16; ++area) {
    engine.loadSceneNow(kelso::names::fieldScene(area));
    if (engine.objectCount() > most) {
      most = engine.objectCount();
      best = area;
    }
  }
  return best;
}

void BM_LoadLargestFieldScene(benchmark::State& state) {
  auto engine = kelso::realDataEngine(1);
  const int area = largestArea(*engine);
  const std::string scene = kelso::names::fieldScene(area);
  kelso::MyMove::resetProgress();
  kelso::MyMove::Aria = area;
  for (auto _ : state) engine->loadSceneNow(scene);
  state.SetLabel(scene);
  state.counters["objects"] = static_cast<double>(engine->objectCount());
}
BENCHMARK(BM_LoadLargestFieldScene)->Unit(benchmark::kMillisecond);

}  // namespace
