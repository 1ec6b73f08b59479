// A short soak: random input in every area (walking, the sword, magic, selecting magic, warps) for a
// while of game time each, run in the sanitized build too. The number of objects must stay
// bounded: nothing the play spawns (waves, shots, coins, effects) may pile up. KELSO_SOAK_SECONDS
// sets the game time per area (scripts/soak runs hours).
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace kelso::testing {
namespace {

double secondsPerArea() {
  const char* env = std::getenv("KELSO_SOAK_SECONDS");
  return env && *env ? std::atof(env) : 15;
}

size_t objectCount(Engine& e) {
  return e.allObjects().size();
}

using Soak = GameTest;

TEST_F(Soak, RandomPlayInEveryAreaKeepsTheObjectCountBounded) {
  // More than any scene holds when it starts plus what a room of enemies and a hail of shots,
  // coins and effects can add; a leak of one object a second passes it within minutes.
  constexpr size_t kAllowedGrowth = 400;
  const Key keys[] = {Key::Left, Key::Right, Key::Up, Key::Down};
  const char* const handlers[] = {"ShowdOn", "MagicOn", "MagicOff", "BTsel"};
  const int frames = static_cast<int>(secondsPerArea() * 60);
  double played = 0;
  for (int area = 1; area <= 18; ++area) {
    const std::string scene = "MainField" + std::to_string(area);
    SCOPED_TRACE(scene);
    MyMove::resetProgress();
    MyMove::Aria = area;  // as on arrival
    boot(std::make_unique<MemoryPrefStore>());
    enter(scene);
    const size_t start = objectCount(*engine);
    size_t most = start;
    std::mt19937 draw(static_cast<unsigned>(area));
    for (int f = 0; f < frames; ++f) {
      // Now and then the script's warp, to a random object of the scene, so that the play
      // crosses rooms and the director spawns and clears enemies.
      if (f % 300 == 0) {
        std::vector<GameObject> all = engine->allObjects();
        GameObject hero = swordsmanObject();
        if (hero && !all.empty()) {
          const GameObject to = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(draw)];
          hero.setPosition(to.position() + Vec3{0, 1, 0});
          if (hero.rigidBody()) hero.rigidBody()->setVelocity({});
        }
      }
      if (f % 15 == 0) {
        const int what = std::uniform_int_distribution<int>(0, 7)(draw);
        if (what < 4) {
          engine->setKey(keys[what], std::uniform_int_distribution<int>(0, 2)(draw) != 0);
        } else if (engine->hasHandler(handlers[what - 4])) {
          engine->pressHandler(handlers[what - 4]);
        }
      }
      engine->frame(1.0f / 60);
      most = std::max(most, objectCount(*engine));
    }
    played += frames / 60.0;
    EXPECT_LE(most, start + kAllowedGrowth) << "objects at the start: " << start << ", at most: " << most << " in " << engine->sceneName();
  }
  // The figure scripts/soak reports.
  std::printf("game-hours: %.3f\n", played / 3600);
}

}  // namespace
}  // namespace kelso::testing
