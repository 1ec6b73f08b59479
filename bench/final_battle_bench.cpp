// One physics step of the final battle in the hall of area 16 at its busiest: the boss in its
// wall volley with both layouts of small shots in flight, besides the shots of its earlier
// attacks, as a frame of one step runs it (patterns, shots, the physics world, contacts, the
// director's frame). The battle is played up to that point; when the volley's shots have gone,
// it is played up to the next one with the clock stopped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bosses/elast.h"
#include "engine/engine.h"
#include "player/my_move.h"
#include "real_data_engine.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr char kVolleyShot[] = "EtaSB(Clone)";
constexpr int kBusy = 14;  // the smallest pair of wall layouts (7 and 7)

int countNamed(Engine& e, const char* name) {
  int n = 0;
  for (GameObject o : e.collectByTag(tags::kEnemyTag))
    if (o.name() == name) ++n;
  return n;
}

// The battle staged as a player enters the hall, with hit points that outlast any volley.
std::unique_ptr<Engine> finalBattle() {
  MyMove::resetProgress();
  MyMove::Aria = 16;
  MyMove::KenLV = 7;
  MyMove::Item = {0, 2, 2, 2, 2, 3, 0, 0, 2, 0};
  MyMove::hp = MyMove::maxhp = 1e9f;
  std::unique_ptr<Engine> e = realDataEngine(16);
  e->loadSceneNow(names::fieldScene(16));
  e->frame(Engine::kFixedStep);
  e->find(names::kSwordsman).setPosition({130, 102.57f, 375});
  e->frame(Engine::kFixedStep);
  return e;
}

// Plays on until the wall volley has both layouts in flight; false if the battle ended first.
bool playToTheVolley(Engine& e) {
  for (int i = 0; i < 50 * 600; ++i) {
    GameObject boss = e.find("P-last(Clone)");
    if (!boss) return false;
    const Elast* b = boss.behaviour<Elast>();
    if (b && b->pattern() == Elast::WallVolley && countNamed(e, kVolleyShot) >= kBusy) return true;
    e.frame(Engine::kFixedStep);
  }
  return false;
}

void BM_FinalBattleBusiestStep(benchmark::State& state) {
  std::unique_ptr<Engine> e = finalBattle();
  if (!playToTheVolley(*e)) {
    state.SkipWithError("the final battle never reached its wall volley");
    return;
  }
  int most = 0;
  for (auto _ : state) {
    if (countNamed(*e, kVolleyShot) < kBusy) {
      state.PauseTiming();
      if (!playToTheVolley(*e)) {
        e = finalBattle();
        playToTheVolley(*e);
      }
      state.ResumeTiming();
    }
    most = std::max(most, static_cast<int>(e->countByTag(tags::kEnemyTag)));
    e->frame(Engine::kFixedStep);
  }
  state.counters["enemyObjects"] = most;
}
BENCHMARK(BM_FinalBattleBusiestStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelso
