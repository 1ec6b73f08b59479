// A headless step of area 16's busiest room: the swordsman stands in cell (2, 0, 0) of the real
// MainField16, where the scorpion slot keeps three walking shooters and their shots alive among
// the area's 530 objects. BM_Area16RoomStep times the frame of one physics step as the game runs
// it; BM_Area16RoomStep_BulletShare times the same frames and, beside them, the time spent in
// Bullet (the profile zones our physics layer opens around each of its calls into Bullet: the
// step itself, whose bookkeeping over every body lies outside Bullet's own zones, and between
// steps the bounds of every body the logic moves, bodies added and removed), and reports the share
// of the frame outside Bullet, with the cost of the zones' own clock reads measured and taken out.
// For a figure in instructions, profile this benchmark (valgrind --tool=callgrind
// --toggle-collect='kelso::Engine::frame(float)') and read the profile with
// bench/tools/bullet_share.py, which counts instructions.
#include <LinearMath/btQuickprof.h>
#include <benchmark/benchmark.h>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "player/my_move.h"
#include "real_data_engine.h"
#include "state/names.h"

namespace kelso {
namespace {

constexpr Vec3 kBusiestRoom{125, 1.5f, 25};  // cell (2, 0, 0)
constexpr int kSettleFrames = 300;           // six seconds: the room's enemies are out and shooting

std::unique_ptr<Engine> busiestRoom() {
  MyMove::resetProgress();
  MyMove::Aria = 16;
  std::unique_ptr<Engine> e = realDataEngine(1);
  e->loadSceneNow("MainField16");
  e->frame(Engine::kFixedStep);
  // As the headless script's warp: there, and standing still.
  GameObject swordsman = e->find(names::kSwordsman);
  swordsman.setPosition(kBusiestRoom);
  if (RigidBody* rb = swordsman.rigidBody()) rb->setVelocity(Vec3::zero());
  for (int i = 0; i < kSettleFrames; ++i) e->frame(Engine::kFixedStep);
  return e;
}

void counters(benchmark::State& state, Engine& e) {
  state.counters["objects"] = static_cast<double>(e.objectCount());
  state.counters["enemy_objects"] = static_cast<double>(e.countByTag(tags::kEnemyTag));
}

void BM_Area16RoomStep(benchmark::State& state) {
  std::unique_ptr<Engine> e = busiestRoom();
  for (auto _ : state) e->frame(Engine::kFixedStep);
  counters(state, *e);
}

// Zones nest (Bullet opens its own inside ours): only the outermost are timed. A frame opens a
// dozen zones around calls of a microsecond or less, so the clock must be cheap: the processor's
// time-stamp counter where there is one (a few nanoseconds, against some 25 for the system's
// clock), converted to seconds over the whole run.
uint64_t ticks() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

int zoneDepth = 0;
long zones = 0;  // outermost zones entered
uint64_t zoneStart = 0, bulletTicks = 0;

void enterZone(const char*) {
  if (zoneDepth++ == 0) {
    ++zones;
    zoneStart = ticks();
  }
}
void leaveZone() {
  if (--zoneDepth == 0) bulletTicks += ticks() - zoneStart;
}

// What one empty zone costs, in ticks: in all (`pair`) and the part of it that falls between its
// two reads and so is booked as Bullet's (`inside`). Taken out of the frame and of Bullet, so that
// the reads themselves do not look like the game.
struct ZoneCost {
  double pair = 0, inside = 0;
};
ZoneCost measureZoneCost() {
  constexpr int kPairs = 200000;
  zones = 0;
  bulletTicks = 0;
  const uint64_t t0 = ticks();
  for (int i = 0; i < kPairs; ++i) {
    enterZone("");
    leaveZone();
  }
  const double all = static_cast<double>(ticks() - t0);
  const double inside = static_cast<double>(bulletTicks);
  zones = 0;
  bulletTicks = 0;
  return {all / kPairs, inside / kPairs};
}

void BM_Area16RoomStep_BulletShare(benchmark::State& state) {
  std::unique_ptr<Engine> e = busiestRoom();
  btEnterProfileZoneFunc* savedEnter = btGetCurrentEnterProfileZoneFunc();
  btLeaveProfileZoneFunc* savedLeave = btGetCurrentLeaveProfileZoneFunc();
  btSetCustomEnterProfileZoneFunc(enterZone);
  btSetCustomLeaveProfileZoneFunc(leaveZone);
  e->physics().markBulletCalls(true);
  const ZoneCost cost = measureZoneCost();
  uint64_t frameTicks = 0;
  const auto wall0 = std::chrono::steady_clock::now();
  const uint64_t ticks0 = ticks();
  for (auto _ : state) {
    const uint64_t t0 = ticks();
    e->frame(Engine::kFixedStep);
    frameTicks += ticks() - t0;
  }
  const double secondsPerTick =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count() / static_cast<double>(ticks() - ticks0);
  btSetCustomEnterProfileZoneFunc(savedEnter);
  btSetCustomLeaveProfileZoneFunc(savedLeave);
  const double zoneCount = static_cast<double>(zones);
  const double frame = static_cast<double>(frameTicks) - zoneCount * cost.pair;
  const double bullet = static_cast<double>(bulletTicks) - zoneCount * cost.inside;
  const double frames = static_cast<double>(state.iterations());
  state.counters["bullet_us"] = benchmark::Counter(bullet * secondsPerTick * 1e6 / frames);
  state.counters["outside_bullet_us"] = benchmark::Counter((frame - bullet) * secondsPerTick * 1e6 / frames);
  state.counters["zones_per_frame"] = benchmark::Counter(zoneCount / frames);
  state.counters["zone_ns"] = benchmark::Counter(cost.pair * secondsPerTick * 1e9);
  // Without the zones' own cost: what the frame spends outside Bullet.
  state.counters["outside_bullet_share"] = frame > 0 ? 1 - bullet / frame : 0;
  state.counters["outside_bullet_share_raw"] = 1 - static_cast<double>(bulletTicks) / static_cast<double>(frameTicks);
  counters(state, *e);
}

// A fixed number of frames, so that every run covers the same stretch of the room's play.
constexpr int kFrames = 3000;
BENCHMARK(BM_Area16RoomStep)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_Area16RoomStep_BulletShare)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(3);

}  // namespace
}  // namespace kelso
