#include "playthrough/player_bot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "area/main_r.h"
#include "bosses/boss_common.h"
#include "player/my_move.h"
#include "scenes/bot_input.h"
#include "scenes/fighter.h"
#include "scenes/puzzle_play.h"
#include "scenes/scene_level.h"
#include "scenes/walk_bot.h"
#include "state/names.h"
#include "world/passages.h"

namespace kelso::testing {

namespace {

// How high above the ground a counter's item may float, and how high his centre stands over it.
constexpr float kCounterAbove = 3, kStandAbove = 0.7f;
// Where he stands to walk up into a save point or a chest: just south of it.
constexpr float kSaveBelow = 0.2f, kSaveSouth = 2;
constexpr float kSaveWalkSeconds = 0.5f;
// What a scene change and a panel take to settle before the next step.
constexpr float kSettleSeconds = 0.5f;
// How far a part of a puzzle moves when it opens.
constexpr float kMoved = 0.5f;
// How far out of a room he steps to come in again.
constexpr float kStepOut = 2;
// How often he goes out of a room and in again for foes that fled it.
constexpr int kReentries = 5;
// How near he swings with the speed magic.
constexpr float kFastSwingReach = 2.5f;
// How long he fights in a room before he goes out and in again.
constexpr float kRoomFightSeconds = 40;
// How long he waits after a fight for the foes' shots to vanish.
constexpr float kShotsGoneSeconds = 6;
// A straight walk: how near the point he must come, in time, and how long he may stand still.
constexpr float kStraightNear = 0.6f, kStraightAbove = 2.5f, kStraightSeconds = 12, kStraightStuck = 1.5f, kStraightStep = 0.01f,
                kStraightInto = 1.6f;
// How often he uses his weapon on one part of a puzzle before he gives it up.
constexpr int kUseTries = 3;
// Foes this near him are cut down before he tries again, each in at most this much game time.
constexpr float kCloseFoe = 4, kCloseFightSeconds = 10;
// A generous bound on a fight.
constexpr float kFightSeconds = 120;

// What each action on a part of a puzzle uses.
const std::map<std::string, Use> kUses = {{"break", Use::Sword}, {"bomb", Use::Bomb}, {"burn", Use::Fire}, {"cure", Use::Cure}};

std::string panelText(Engine& engine) {
  GameObject serif = engine.find(names::kSerif);
  return serif && serif.text() ? serif.text()->text : "";
}

}  // namespace

PlayerBot::PlayerBot(Engine& engine, headless::Recorder& script)
    : engine_(engine), script_(script), reflexes_(engine), tracing_(std::getenv("KELSO_ROUTE_TRACE") != nullptr) {
  botInput().frameSeconds = 1.0f / 60;
  botInput().pressed = [this](const std::string& handler) { script_.call(engine_.frameCount(), handler); };
  botInput().framed = [this] {
    script_.reached(engine_.frameCount());
    reflexes_.afterFrame(botInput().frameSeconds);
    const bool alive = MyMove::hp > 0;
    if (alive_ && !alive) ++deaths_;
    alive_ = alive;
    if (tracing_) traceHit();
    if (GameObject me = engine_.find(names::kSwordsman)) {
      const Vec3 p = me.position();
      if (!(cellOf(p) == cellOf(lastPlace_))) {
        cameFrom_ = lastPlace_;
        cameIn_ = p;
      }
      lastPlace_ = p;
    }
  };
}

void PlayerBot::traceHit() {
  float bossHp = 0;
  for (GameObject o : engine_.collectByTag(tags::kEnemyTag))
    if (BossBase* b = o.behaviour<BossBase>()) bossHp = b->hitPoints();
  if (MyMove::hp == tracedHp_ && bossHp == tracedBossHp_) return;
  tracedBossHp_ = bossHp;
  GameObject me = engine_.find(names::kSwordsman);
  const Vec3 p = me ? me.position() : Vec3{};
  const Cell c = cellOf(p);
  std::string by;
  for (GameObject o : engine_.collectByTag(tags::kEnemyTag))
    if (me && (by.empty() || distance(o.position(), p) < 3)) by = o.name();
  std::fprintf(stderr, "%8.2fs area %d cell (%d,%d,%d) hp %.0f -> %.0f near %s, boss hp %.0f\n", engine_.time(), MyMove::Aria, c.x, c.y,
               c.z, static_cast<double>(tracedHp_), static_cast<double>(MyMove::hp), by.c_str(), static_cast<double>(bossHp));
  tracedHp_ = MyMove::hp;
}

PlayerBot::~PlayerBot() {
  botInput() = BotInput{};
}

void PlayerBot::pressOnce(const std::string& handler) {
  script_.call(engine_.frameCount(), handler);
  engine_.pressHandler(handler);
}

bool PlayerBot::fail(const std::string& why) {
  failure_ = "area " + std::to_string(MyMove::Aria) + " (" + engine_.sceneName() + "): " + why;
  return false;
}

void PlayerBot::start(const std::string& handler) {
  wait(engine_, kSettleSeconds);
  pressOnce(handler);
  wait(engine_, kSettleSeconds);
}

// What each action of the route does; a step's failure is told by fail() and none returned.
const std::map<std::string, PlayerBot::Action>& PlayerBot::actions() {
  static const std::map<std::string, Action> table = {
      {"press", &PlayerBot::pressStep}, {"straight", &PlayerBot::straightStep}, {"walk", &PlayerBot::walkStep},
      {"talk", &PlayerBot::walkStep},   {"fight", &PlayerBot::fightStep},       {"clear", &PlayerBot::clearStep},
      {"break", &PlayerBot::useStep},   {"bomb", &PlayerBot::useStep},          {"burn", &PlayerBot::useStep},
      {"cure", &PlayerBot::useStep},    {"buy", &PlayerBot::buyStep},           {"save", &PlayerBot::saveStep},
      {"open", &PlayerBot::saveStep},   {"door", &PlayerBot::doorStep},         {"gate", &PlayerBot::gateStep},
  };
  return table;
}

bool PlayerBot::step(const Level& level, const RouteStep& s) {
  if (!swordsman(engine_)) return fail("no swordsman to " + s.action);
  GameObject object = s.object.empty() ? GameObject{} : engine_.find(s.object);
  if (!s.object.empty() && !object) return fail(s.action + ": no \"" + s.object + "\" in the scene");
  // The route loads only with actions of the table.
  const std::optional<WalkOutcome> walk = (this->*actions().at(s.action))(level, s, object);
  if (!walk) return false;
  if (!walk->reached) return fail(s.action + (s.object.empty() ? "" : " \"" + s.object + "\"") + ": " + walk->detail);
  wait(engine_, kSettleSeconds);
  if (!s.says.empty() && panelText(engine_) != s.says)
    return fail(s.action + ": the panel says \"" + panelText(engine_) + "\", the route expects \"" + s.says + "\"");
  return true;
}

std::optional<WalkOutcome> PlayerBot::reached() {
  WalkOutcome walk;
  walk.reached = true;
  return walk;
}

std::optional<WalkOutcome> PlayerBot::pressStep(const Level&, const RouteStep& s, GameObject) {
  pressOnce(s.button);
  return reached();
}

std::optional<WalkOutcome> PlayerBot::straightStep(const Level&, const RouteStep& s, GameObject) {
  return walkStraight(*s.at, s.speed);
}

std::optional<WalkOutcome> PlayerBot::walkStep(const Level& level, const RouteStep& s, GameObject) {
  return walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at}, level);
}

std::optional<WalkOutcome> PlayerBot::fightStep(const Level& level, const RouteStep& s, GameObject) {
  // Into the hall: the director may set him elsewhere in it as the fight is staged.
  const WalkOutcome walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at}, level);
  if (!nearestCopy(engine_, s.foe)) {
    fail("fight: no \"" + s.foe + "\" came (" + (walk.reached ? "he stands at the place" : walk.detail) + ")");
    return std::nullopt;
  }
  // A room may stage several: each of them, nearest first.
  const double until = engine_.time() + kFightSeconds;
  for (GameObject foe = nearestCopy(engine_, s.foe); foe; foe = nearestCopy(engine_, s.foe))
    if (!fight(engine_, foe, static_cast<float>(until - engine_.time()), s.shielded ? Approach::FromTheSide : Approach::HeadOn)) {
      fail("fight: \"" + s.foe + "\" still stands after " + std::to_string(kFightSeconds) + " s");
      return std::nullopt;
    }
  return reached();
}

std::optional<WalkOutcome> PlayerBot::clearStep(const Level& level, const RouteStep& s, GameObject) {
  if (!clearRoom(level, s)) return std::nullopt;
  return reached();
}

std::optional<WalkOutcome> PlayerBot::useStep(const Level& level, const RouteStep& s, GameObject object) {
  const Use use = kUses.at(s.action);
  if (s.opens.empty() && s.reaches.empty()) return useOn(engine_, object, use, level);
  // A puzzle of many parts: each part, nearest first, until what it holds shut has moved, or
  // until a way on foot leads to what it fences in.
  const std::string& goal = s.reaches.empty() ? s.opens : s.reaches;
  GameObject shut = engine_.find(goal);
  if (!shut) {
    fail(s.action + ": no \"" + goal + "\" in the scene");
    return std::nullopt;
  }
  const Vec3 shutAt = shut.position();
  auto opened = [&] {
    if (!s.reaches.empty()) return canReach(engine_, shut, level);
    return !shut || shut.removing() || distance(shut.position(), shutAt) > kMoved;
  };
  const std::vector<std::string> parts = s.objects.empty() ? std::vector<std::string>{s.object} : s.objects;
  std::string missed;  // the parts he did not get to, or that stood it
  nearestFirst(engine_, parts, opened, [&](GameObject o) {
    // A foe that runs into the fire ball or the wave takes it: he cuts down the foes beside
    // him and tries again.
    for (int tries = 0; o && o.active() && tries < kUseTries && !opened(); ++tries) {
      if (tries > 0) fightClose();
      const WalkOutcome out = useOn(engine_, o, use, level);
      if (!out.reached) {
        missed += "; \"" + o.name() + "\": " + out.detail;
        break;
      }
      if (tries + 1 == kUseTries && o.active()) missed += "; \"" + o.name() + "\" still stands";
    }
    return true;
  });
  if (!opened()) {
    fail(s.action + " every part: " + (s.reaches.empty() ? "\"" + s.opens + "\" stays where it was" : "still no way to \"" + goal + "\"") +
         missed);
    return std::nullopt;
  }
  return reached();
}

std::optional<WalkOutcome> PlayerBot::buyStep(const Level& level, const RouteStep& s, GameObject object) {
  // On the ground under the counter's item, whatever height it stands at.
  const Vec3 item = object.position();
  const std::optional<float> ground = groundTopBelow(solidBoxes(engine_), item, 0.3f, kCounterAbove);
  const Vec3 under{item.x, ground ? *ground + kStandAbove : item.y, item.z};
  // A counter with a table before it is served from where the route says.
  const WalkOutcome walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at ? *s.at : under}, level);
  if (walk.reached) {
    wait(engine_, kSettleSeconds);
    press(*swordsman(engine_), &MyMove::PushB0, "PushB0");
  }
  return walk;
}

std::optional<WalkOutcome> PlayerBot::saveStep(const Level& level, const RouteStep&, GameObject object) {
  // From the south, up into it.
  const Vec3 p = object.position();
  const WalkOutcome walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, Vec3{p.x, p.y - kSaveBelow, p.z - kSaveSouth}}, level);
  if (walk.reached) {
    press(*swordsman(engine_), &MyMove::Uon, "Uon");
    wait(engine_, kSaveWalkSeconds);
    press(*swordsman(engine_), &MyMove::Uoff, "Uoff");
  }
  return walk;
}

std::optional<WalkOutcome> PlayerBot::doorStep(const Level& level, const RouteStep& s, GameObject object) {
  return walkInto(engine_, {object, s.toArea, s.entry, s.cell}, level);
}

std::optional<WalkOutcome> PlayerBot::gateStep(const Level& level, const RouteStep& s, GameObject object) {
  if (s.object != gate().name || s.toArea != gate().next || s.entry != gate().entryCode) {
    fail("gate: \"" + s.object + "\" is not the gate the game pushes");
    return std::nullopt;
  }
  return pushThroughGate(engine_, object, gate(), level);
}

void PlayerBot::fightClose() {
  for (GameObject foe : foesStanding(engine_)) {
    GameObject me = engine_.find(names::kSwordsman);
    if (!me || distance(foe.position(), me.position()) > kCloseFoe) break;
    fight(engine_, foe, kCloseFightSeconds);
  }
}

bool PlayerBot::clearRoom(const Level& level, const RouteStep& s) {
  GameObject shut = s.opens.empty() ? GameObject{} : engine_.find(s.opens);
  if (!s.opens.empty() && !shut) return fail("clear: no \"" + s.opens + "\" in the scene");
  Vec3 shutAt;
  auto opened = [&] { return shut && distance(shut.position(), shutAt) > kMoved; };
  const Cell room = cellOf(*s.at);
  // The director counts a room cleared when he leaves it with no foe and no shot left in it.
  auto counted = [&] {
    for (GameObject o : engine_.allObjects())
      if (MainR* d = o.behaviour<MainR>()) return d->room(room).state == MainR::kRoomCleared;
    return false;
  };
  // A foe that fled through a wall, or a room left uncleared, is fought anew by going out and in
  // again, which brings the room's foes back: out to where he last stood before he came in.
  std::optional<Vec3> outside;
  for (int entry = 0; entry <= kReentries; ++entry) {
    WalkOutcome walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at}, level);
    if (!walk.reached) return fail("clear: " + walk.detail);
    if (!outside) {
      const Vec3 back = cameFrom_ - cameIn_;
      const float length = std::hypot(back.x, back.z);
      outside = length > 0 ? cameFrom_ + Vec3{back.x, 0, back.z} * (kStepOut / length) : cameFrom_;
    }
    // What the room holds shut is where it stands once he is in, with its foes.
    if (entry == 0 && shut) shutAt = shut.position();
    // A foe he cannot catch in a while is left for the next time in. With the speed magic he
    // catches one that backs away, and goes nearer before he swings: he stops dead to swing, so
    // the wave flies slowly.
    if (s.speed) holdSpeedMagic(*swordsman(engine_));
    fightAll(engine_, kRoomFightSeconds, opened, room, reflexes_.magicHeld ? kFastSwingReach : kSwingReach);
    // He may have fallen in the fight, and the scene with him.
    releaseMagic(swordsman(engine_));
    // Their shots too: one still flying keeps the room from counting, or the way shut.
    for (float t = 0; t < kShotsGoneSeconds && !opened() && !engine_.collectByTag(tags::kEnemyTag).empty();) t += botFrame(engine_);
    if (shut && opened()) return true;
    walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, *outside}, level);
    if (!walk.reached) return fail("clear: out of the room again: " + walk.detail);
    if (!shut && counted()) return true;
  }
  std::string left;
  for (GameObject o : foesStanding(engine_)) left += " " + o.name() + " at " + text(o.position());
  return fail("clear: " + (shut ? "\"" + s.opens + "\" is still shut" : std::string("the room is not counted cleared")) + " after " +
              std::to_string(kReentries + 1) + " times in it; foes left:" + (left.empty() ? " none" : left));
}

bool PlayerBot::holdSpeedMagic(MyMove& m) {
  if (!selectMagic(m, magic_code::kSpeed)) return false;
  press(m, &MyMove::MagicOn, "MagicOn");
  reflexes_.magicHeld = true;
  return true;
}

void PlayerBot::releaseMagic(MyMove* m) {
  if (m && reflexes_.magicHeld) press(*m, &MyMove::MagicOff, "MagicOff");
  reflexes_.magicHeld = false;
}

WalkOutcome PlayerBot::walkStraight(const Vec3& to, bool speed) {
  GameObject me = engine_.find(names::kSwordsman);
  MyMove& m = *me.behaviour<MyMove>();
  if (speed && !holdSpeedMagic(m)) return {false, "he holds no speed magic"};
  AxisButtons x = alongX(), z = alongZ();
  WalkOutcome out;
  Vec3 last = me.position();
  for (float t = 0, still = 0; t < kStraightSeconds && still < kStraightStuck;) {
    const Vec3 p = me.position(), d = to - p;
    if (std::hypot(d.x, d.z) < kStraightNear && std::fabs(d.y) < kStraightAbove) {
      out.reached = true;
      break;
    }
    x.set(m, d.x > kStraightNear / 2 ? 1 : d.x < -kStraightNear / 2 ? -1 : 0);
    z.set(m, d.z > kStraightNear / 2 ? 1 : d.z < -kStraightNear / 2 ? -1 : 0);
    const float dt = botFrame(engine_);
    t += dt;
    still = distance(me.position(), last) < kStraightStep ? still + dt : 0;
    last = me.position();
  }
  // Walked into an object at the point (a chest): it stops him just short of it.
  if (distance(me.position(), to) < kStraightInto) out.reached = true;
  x.set(m, 0);
  z.set(m, 0);
  releaseMagic(&m);
  if (!out.reached) out.detail = "walking straight he stopped at " + text(me.position());
  return out;
}

void PlayerBot::trace(const RouteLeg& leg, const RouteStep& s) {
  GameObject me = engine_.find(names::kSwordsman);
  const Vec3 p = me ? me.position() : Vec3{};
  std::fprintf(stderr, "route: area %d %s %s -> at (%.1f, %.1f, %.1f), hp %.0f, game time %.1f s\n", leg.area, s.action.c_str(),
               s.object.c_str(), static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
               static_cast<double>(MyMove::hp), engine_.time());
}

std::optional<RoutePlace> PlayerBot::play(const Route& route, RoutePlace from) {
  for (size_t l = from.leg; l < route.legs.size(); ++l) {
    const RouteLeg& leg = route.legs[l];
    if (MyMove::Aria != leg.area) {
      fail("the route's leg for area " + std::to_string(leg.area) + " begins here");
      return std::nullopt;
    }
    const double begun = engine_.time();
    const Level level = readLevel(leg.scene);
    for (size_t s = l == from.leg ? from.step : 0; s < leg.steps.size(); ++s) {
      const bool ok = step(level, leg.steps[s]);
      if (tracing_) trace(leg, leg.steps[s]);
      if (!ok) return std::nullopt;
      if (leg.steps[s].thenContinue) {
        script_.note(engine_.frameCount(), "saved: a Continue goes on from here");
        return RoutePlace{l, s + 1};
      }
    }
    if (std::string wrong = recordMismatch(leg.record); !wrong.empty()) {
      fail("after the leg:\n" + wrong);
      return std::nullopt;
    }
    MyMove* m = swordsman(engine_);
    report_.push_back({leg.area, engine_.time() - begun, m ? m->pubMoney : MyMove::Money, MyMove::hp, deaths_});
  }
  // At the route's end he takes his hands off the direction buttons, so the script's last line
  // comes after the last door: a replay run to its last line has gone through it.
  if (MyMove* m = swordsman(engine_)) {
    wait(engine_, kSettleSeconds);
    for (const DirectionButton& d : kDirectionButtons) press(*m, d.off, d.offName);
  }
  return std::nullopt;
}

std::string PlayerBot::table() const {
  std::string out = "area  game time  coins     HP  deaths\n";
  char row[96];
  for (const LegReport& r : report_) {
    std::snprintf(row, sizeof row, "%4d  %8.1fs  %5d  %5.1f  %6d\n", r.area, r.gameSeconds, r.coins, static_cast<double>(r.hp), r.deaths);
    out += row;
  }
  return out;
}

}  // namespace kelso::testing
