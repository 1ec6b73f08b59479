// What the player sees, over every room of every field, entered from each side: the swordsman
// on the screen and never hidden behind scenery (the renderer's own camera and fade rule), and
// every enemy that can hurt him either in view or marked at the screen's edge; and nothing seen
// is left out of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include <glm/mat4x4.hpp>

#include "app/headless/script.h"
#include "app/headless/script_step.h"
#include "app/window/camera_view.h"
#include "app/window/models.h"
#include "app/window/occlusion.h"
#include "headless_game.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::window {
namespace {

constexpr int kW = 1280, kH = 720;
constexpr int kLastField = 17;  // 18 is the game-over scene

struct Way {
  const char* key;
  Vec3 dir;
};
const Way kWays[] = {{"Up", {0, 0, 1}}, {"Down", {0, 0, -1}}, {"Right", {1, 0, 0}}, {"Left", {-1, 0, 0}}};

struct Room {
  int i, j, k;
  float floor;
};

std::vector<Room> roomsOf(int area) {
  std::ifstream in(std::string(KELSO_DATA_DIR) + "/scenes/MainField" + std::to_string(area) + ".json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::vector<Room> out;
  if (!scene.contains("level")) return out;
  for (const nlohmann::json& r : scene["level"]["rooms"]) {
    Room room{r["cell"][0], r["cell"][1], r["cell"][2], 0};
    room.floor = r.value("floor", 23.0f * room.j);
    if (r.contains("ramp")) room.floor = std::max(room.floor, r["ramp"]["to"].get<float>());
    out.push_back(room);
  }
  return out;
}

std::string fmt(const Vec3& v) {
  return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

// The renderer leaves out what is outside the view or wholly behind opaque boxes. Along rays
// through a grid of the screen, the first opaque shape met, and every see-through one before
// it, must be drawn. Returns a failure text, or nothing.
std::string culledButSeen(const ViewCamera& cam, const std::vector<WorldShape>& shapes) {
  std::vector<const WorldShape*> all;
  for (const WorldShape& s : shapes) all.push_back(&s);
  const std::vector<const WorldShape*> drawn = shapesToDraw(cam, all);
  auto leftOut = [&](const WorldShape* s) { return std::find(drawn.begin(), drawn.end(), s) == drawn.end(); };
  const glm::mat4 unproject = glm::inverse(cam.viewProj);
  auto worldAt = [&](float x, float y, float z) {
    const glm::vec4 p = unproject * glm::vec4(x, y, z, 1);
    return Vec3{p.x / p.w, p.y / p.w, -p.z / p.w};  // back from OpenGL's axes
  };
  constexpr int kRaysX = 16, kRaysY = 9;
  for (int i = 0; i < kRaysX; ++i)
    for (int j = 0; j < kRaysY; ++j) {
      const float x = (i + 0.5f) / kRaysX * 2 - 1, y = (j + 0.5f) / kRaysY * 2 - 1;
      const Vec3 from = worldAt(x, y, -1), to = worldAt(x, y, 1);
      float opaque = 2;
      for (const WorldShape* s : all)
        if (auto t = segmentHit(*s, from, to); t && !s->blended()) opaque = std::min(opaque, *t);
      for (const WorldShape* s : all) {
        auto t = segmentHit(*s, from, to);
        if (t && *t <= opaque && leftOut(s)) return "the shape at " + fmt(s->position) + " is left out but seen";
      }
    }
  return {};
}

TEST(WindowView, EveryRoomFromEverySideShowsHimAndEveryEnemyOrItsMarker) {
  const ModelTable models = ModelTable::load(std::string(KELSO_DATA_DIR) + "/models.json");
  int cases = 0, enemiesSeen = 0, enemiesInView = 0, faded = 0;
  for (int area = 1; area <= kLastField; ++area) {
    MyMove::resetProgress();
    MyMove::Aria = area;
    std::vector<std::string> log;
    auto engine = testing::headlessGame(log);
    engine->loadTemplates();
    engine->loadSceneNow("MainField" + std::to_string(area));
    engine->frame(1.0f / 60);
    for (const Room& room : roomsOf(area)) {
      for (const Way& way : kWays) {
        // In from the side opposite the way he walks, toward the middle of the room.
        const Vec3 mid{room.i * 50 + 25.0f, room.floor + 1.5f, room.k * 50 + 25.0f};
        const Vec3 start = mid - way.dir * 16;
        const std::string text = "0 warp " + fmt(start) + "\n0 key " + way.key + " down\n";
        headless::ScriptCursor script(headless::parseScript(text, "view"));
        for (int f = 0; f < 75; ++f) {
          script.runDue(*engine);
          engine->frame(1.0f / 60);
        }
        engine->setKey(way.key[0] == 'U' ? Key::Up : way.key[0] == 'D' ? Key::Down : way.key[0] == 'R' ? Key::Right : Key::Left, false);
        const std::string where = "area " + std::to_string(area) + " room (" + std::to_string(room.i) + "," + std::to_string(room.j) + "," +
                                  std::to_string(room.k) + ") walking " + way.key;
        ++cases;
        const ViewCamera cam = viewCamera(sceneCamera(*engine), kW, kH);
        GameObject hero = engine->find(names::kSwordsman);
        ASSERT_TRUE(hero) << where;
        const std::vector<Vec3> sight = swordsmanSightPoints(*engine);
        ASSERT_FALSE(sight.empty());
        EXPECT_TRUE(onScreen(cam, hero.position(), kInViewMargin)) << where << ": he is off the screen";
        std::vector<WorldShape> shapes = viewShapes(*engine, cam, &models);
        for (const WorldShape& s : shapes)
          if (s.scenery && s.blended() && s.color.a < 0.3f) ++faded;
        if (std::string culled = culledButSeen(cam, shapes); !culled.empty()) ADD_FAILURE() << where << ": " << culled;
        for (size_t p = 0; p < 2; ++p)  // his head and his middle
          for (const WorldShape& s : shapes) {
            if (s.scenery && hidesSegment(s, cam.eye, sight[p]))
              ADD_FAILURE() << where << ": scenery at " << fmt(s.position) << " hides him";
          }
        const std::vector<EdgeMarker> markers = enemyMarkers(*engine, cam);
        size_t offScreen = 0;
        for (GameObject enemy : enemiesToWatch(*engine)) {
          ++enemiesSeen;
          if (onScreen(cam, enemy.position(), kInViewMargin)) {
            ++enemiesInView;
            continue;
          }
          ++offScreen;
          const auto m = edgeMarker(cam, enemy.position());
          ASSERT_TRUE(m.has_value()) << where;
          // On the screen, against an edge, and pointing the enemy's way on the ground plane.
          EXPECT_TRUE(m->x >= 0 && m->x <= kW && m->y >= 0 && m->y <= kH) << where;
          const float toEdge = std::min({m->x, kW - m->x, m->y, kH - m->y});
          EXPECT_NEAR(toEdge, kMarkerInset, 1.0f) << where;
          const Vec3 d = enemy.position() - hero.position();
          if (std::abs(d.x) > 3) {
            EXPECT_EQ(m->x > kW / 2.0f, d.x > 0) << where << ": the marker points the wrong way";
          }
        }
        EXPECT_EQ(markers.size(), offScreen) << where;
      }
    }
  }
  EXPECT_GT(cases, 400);
  EXPECT_GT(enemiesSeen, 100) << "the rooms spawned hardly any enemies";
  std::cout << cases << " entries, " << enemiesSeen << " enemies, " << enemiesInView << " in view, the rest marked; " << faded
            << " pieces of scenery faded\n";
}

}  // namespace
}  // namespace kelso::window
