/*
 * Produces the visual reactions to what happens in the game by comparing each frame with the one
 * before. One method watches the engine, runs down the timers, moves the sparks and starts new
 * effects; it has to run before the frame is drawn. The const methods then read that state to
 * shake the camera, tint shapes, add sparks and paint the veil, the red rim and the area name.
 * Nothing here changes the game itself.
 */
#include "app/window/feedback.h"

#include <algorithm>
#include <cmath>

#include "app/window/labels.h"
#include "app/window/ui_renderer.h"
#include "engine/engine.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::window {

namespace {

constexpr float kHitSeconds = 0.45f;
constexpr float kShakeUnits = 0.35f;
constexpr float kEnemyFlashSeconds = 0.18f;
constexpr float kAreaFadeSeconds = 1.2f;
constexpr float kAreaNamePx = 44;
constexpr float kAreaNameY = 210;  // canvas units above the middle
constexpr float kCoinReach = 4;    // a coin that vanishes this close to him was picked up
constexpr float kGravity = 9;
constexpr char kFieldScenePrefix[] = "MainField";

// What new objects of a name burst into: its colour, how many sparks and how fast.
struct BurstLook {
  const char* name;
  Color color;
  int count;
  float speed;
};
// The names are compared whole with the names of objects in the scene, so the "(Clone)" ending is
// part of the match.
const BurstLook kBursts[] = {
    {"PartObj(Clone)", {1.0f, 0.35f, 0.55f, 1}, 18, 6},        // an enemy's death
    {"DmgPref(Clone)", {1, 1, 1, 1}, 6, 4},                    // a hit on an enemy
    {"FirePrefM(Clone)", {1.0f, 0.7f, 0.2f, 1}, 8, 3},         // his fire
    {"ExplosionMobile(Clone)", {1.0f, 0.8f, 0.3f, 1}, 22, 8},  // his bomb going off
    {"CurePref(Clone)", {0.5f, 1.0f, 0.6f, 1}, 14, 3},         // cure
};
constexpr Color kCoinSparks{1.0f, 0.88f, 0.3f, 1};

// Spreads the bits of its input so that neighbouring serial numbers give unrelated values.
// Overflow in the multiplications simply wraps, as it does for unsigned types.
uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

float unit(uint64_t& h) {
  h = mix(h + 0x9e3779b97f4a7c15ULL);
  // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1. A float holds
  // 24 bits exactly, so rounding cannot push it to 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1 << 24);
}

}  // namespace

// Chance comes from the seed alone, so the same object bursts the same way in every run. A speed
// of 6 gives factors from 2.4 to just under 6 on each spark's direction. Adding or reordering
// calls to unit() changes the look of all bursts.
void Feedback::burst(const Vec3& at, const Color& color, int count, float speed, uint64_t seed) {
  uint64_t h = seed;
  for (int i = 0; i < count; ++i) {
    const float a = unit(h) * 6.2831853f, up = 0.3f + unit(h), s = speed * (0.4f + 0.6f * unit(h));
    sparks_.push_back({at, Vec3{std::cos(a), up, std::sin(a)} * s, color, 0, 0.4f + 0.4f * unit(h), 0.15f + 0.2f * unit(h)});
  }
}

void Feedback::observe(Engine& engine, float dt) {
  clock_ += dt;
  hit_ = std::max(0.0f, hit_ - dt);
  areaFade_ = std::max(0.0f, areaFade_ - dt);
  // erase returns the next entry, which keeps the loop valid while it removes flashes that have
  // run out.
  for (auto it = enemyFlash_.begin(); it != enemyFlash_.end();) it = (it->second -= dt) <= 0 ? enemyFlash_.erase(it) : std::next(it);
  for (Spark& s : sparks_) {
    s.age += dt;
    s.pos += s.vel * dt;
    s.vel.y -= kGravity * dt;
  }
  // Sparks past their life must go before drawing: decorate takes their opacity from the remaining
  // share of life, which would turn negative.
  std::erase_if(sparks_, [](const Spark& s) { return s.age >= s.life; });

  if (engine.sceneName() != scene_) {
    scene_ = engine.sceneName();
    seen_.clear();
    coins_.clear();
    sparks_.clear();
    // -1 means no earlier reading, so a lower hp in the new scene is not taken for a hit. Clearing
    // the coins likewise keeps those of the old scene from sparkling as if picked up.
    lastHp_ = -1;
    if (hasLabel(areaLabel())) areaFade_ = kAreaFadeSeconds;
  }
  // Only a drop counts; healing leaves the timer alone. A further hit during the effect starts it
  // again at full strength.
  if (lastHp_ >= 0 && MyMove::hp < lastHp_) hit_ = kHitSeconds;
  lastHp_ = MyMove::hp;

  GameObject hero = engine.find(names::kSwordsman);
  std::map<uint64_t, Vec3> coinsNow;
  for (GameObject o : engine.allObjects()) {
    if (!o.active()) continue;
    if (o.tag() == "CoinTag") coinsNow[o.serial()] = o.position();
    for (const BurstLook& b : kBursts) {
      // Only objects whose name matches enter `seen_`, and an insert that finds the serial already
      // there skips the burst, so each object bursts once per scene visit.
      if (o.name() != b.name || !seen_.insert(o.serial()).second) continue;
      burst(o.position(), b.color, b.count, b.speed, o.serial());
      if (std::string_view(b.name) == "DmgPref(Clone)") {
        // The enemy nearest the hit flashes.
        float best = 4;
        GameObject struck;
        for (GameObject e : enemiesToWatch(engine))
          if (float d = distance(e.position(), o.position()); d < best) best = d, struck = e;
        if (struck) enemyFlash_[struck.serial()] = kEnemyFlashSeconds;
      }
    }
  }
  // A coin counts as gone when it was active last frame and is missing or inactive now. One that
  // disappears farther from him than the reach does so without sparks.
  for (const auto& [serial, at] : coins_)
    if (!coinsNow.count(serial) && hero && distance(hero.position(), at) < kCoinReach) burst(at, kCoinSparks, 12, 4, serial);
  coins_ = std::move(coinsNow);
}

std::string Feedback::areaLabel() const {
  // Fields are named in the label table as "area-N"; other scenes have no name to show.
  const std::string prefix = kFieldScenePrefix;
  // For example "MainField3" gives "area-3".
  return scene_.rfind(prefix, 0) == 0 ? "area-" + scene_.substr(prefix.size()) : std::string();
}

CameraPose Feedback::shaken(const CameraPose& pose) const {
  if (hit_ <= 0) return pose;
  // The swing shrinks evenly with the time left: 0.35 at the hit, 0.175 after half of the 0.45 s.
  // The two sines run at different rates so that the motion does not follow a straight line.
  const float k = kShakeUnits * hit_ / kHitSeconds;
  CameraPose p = pose;
  p.position += Vec3{std::sin(clock_ * 71) * k, std::sin(clock_ * 53 + 1) * k * 0.6f, 0};
  return p;
}

void Feedback::decorate(std::vector<WorldShape>& shapes, Engine& engine) const {
  (void)engine;
  const float heroFlash = hit_ > 0 ? 0.5f + 0.5f * std::sin(hit_ * 40) : 0;
  for (WorldShape& s : shapes) {
    if (s.owner == 0) continue;
    // Taking the larger value keeps a stronger flash the shape already has.
    if (heroFlash > 0 && s.heroPart) s.flash = std::max(s.flash, heroFlash * 0.8f);
    if (auto it = enemyFlash_.find(s.owner); it != enemyFlash_.end()) s.flash = std::max(s.flash, 0.85f);
  }
  for (const Spark& sp : sparks_) {
    const float fade = 1 - sp.age / sp.life;
    Color c = sp.color;
    c.a = fade;
    shapes.push_back({MeshKind::Sphere, sp.pos, Quat::identity(), Vec3::one() * sp.size, c, Surface::Glow, false, 0});
  }
}

void Feedback::drawVeil(UiRenderer& ui, int width, int height) const {
  if (areaFade_ <= 0) return;
  const float k = areaFade_ / kAreaFadeSeconds;  // 1 at the change, 0 when done
  // The opacity stays at 0.9 until `k` drops to 0.625, which is the first 0.45 s of 1.2, and then
  // falls evenly to 0.
  ui.fill(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, Color{0, 0, 0, std::min(1.0f, k * 1.6f) * 0.9f});
}

TextItem areaNameText(const std::string& name, const Color& ink, const CanvasMap& map) {
  // Across the top, under the boss gauge and above the action buttons, clear of the swordsman.
  return TextItem{name, ink, kAreaNamePx * map.scale, map.toScreenX(0), map.toScreenY(kAreaNameY), 0, true};
}

void Feedback::drawOverlay(UiRenderer& ui, const CanvasMap& map, int width, int height, Language lang) const {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (hit_ > 0) {
    // A red rim, strongest at the hit, around the whole screen.
    const float a = 0.55f * hit_ / kHitSeconds, t = 36 * map.scale;
    const Color red{0.9f, 0.05f, 0.1f, a};
    ui.fill(Rect{0, 0, w, t}, red);
    ui.fill(Rect{0, h - t, w, t}, red);
    // The side bars leave out the strips covered by the top and bottom bars; the rim is
    // translucent, and overlapping corners would look darker.
    ui.fill(Rect{0, t, t, h - 2 * t}, red);
    ui.fill(Rect{w - t, t, t, h - 2 * t}, red);
  }
  if (areaFade_ > 0) {
    // The name stays fully opaque until 0.48 s are left and fades out from there, so it is still
    // readable while the veil lifts.
    const Color ink{1, 0.95f, 0.8f, std::min(1.0f, 2.5f * areaFade_ / kAreaFadeSeconds)};
    ui.text(areaNameText(label(areaLabel(), lang), ink, map));
  }
}

}  // namespace kelso::window
