#pragma once
// What the player is shown when something happens, watched from the outside of the game (the
// game's state is only read): a hit taken flashes the swordsman and the screen's rim and shakes
// the view; an enemy hit flashes; deaths, coins picked up and magic burst into sparks; a new
// area fades in under its name. Sparks scatter by a hash of the object that made them, never by
// the game's random generator, so that drawing leaves the game's course alone.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/window/camera_view.h"
#include "app/window/world_shapes.h"
#include "platform/services.h"

namespace kelso {
class Engine;
}

namespace kelso::window {

class UiRenderer;
struct CanvasMap;
struct TextItem;

// Where an area's name is written at its fade-in, clear of every HUD widget.
TextItem areaNameText(const std::string& name, const Color& ink, const CanvasMap& map);

class Feedback {
 public:
  // After each frame of game time.
  void observe(Engine& engine, float dt);
  // The camera pose, shaken while a hit is fresh.
  CameraPose shaken(const CameraPose& pose) const;
  // Flashes and sparks over the shapes of the world.
  void decorate(std::vector<WorldShape>& shapes, Engine& engine) const;
  // The dark of an area's fade-in, over the world and under the HUD.
  void drawVeil(UiRenderer& ui, int width, int height) const;
  // The red rim of a hit and the area's name, over everything.
  void drawOverlay(UiRenderer& ui, const CanvasMap& map, int width, int height, Language lang) const;

  float hitTime() const { return hit_; }
  float areaFadeTime() const { return areaFade_; }
  size_t sparks() const { return sparks_.size(); }

 private:
  struct Spark {
    Vec3 pos, vel;
    Color color;
    float age = 0, life = 0.6f, size = 0.25f;
  };
  std::string areaLabel() const;
  void burst(const Vec3& at, const Color& color, int count, float speed, uint64_t seed);

  std::string scene_;
  float lastHp_ = -1;
  float hit_ = 0;                         // seconds left of the hit's flash and shake
  float clock_ = 0;                       // game seconds seen, for the shake's wobble
  float areaFade_ = 0;                    // seconds left of the area's fade-in
  std::set<uint64_t> seen_;               // objects that have made their burst
  std::map<uint64_t, Vec3> coins_;        // coins in the scene and where they were
  std::map<uint64_t, float> enemyFlash_;  // enemy serial -> seconds left
  std::vector<Spark> sparks_;
};

}  // namespace kelso::window
