#include "playthrough/player_bot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "player/my_move.h"
#include "scenes/bot_input.h"
#include "scenes/fighter.h"
#include "scenes/puzzle_play.h"
#include "scenes/scene_level.h"
#include "scenes/walk_bot.h"
#include "state/names.h"

namespace kelso::testing {

namespace {

// How far from a counter's centre he stands to be served, below it as the counters stand.
constexpr float kCounterBelow = 1.2f;
// Where he stands to walk up into a save point or a chest: just south of it.
constexpr float kSaveBelow = 0.2f, kSaveSouth = 2;
constexpr float kSaveWalkSeconds = 0.5f;
// What a scene change and a panel take to settle before the next step.
constexpr float kSettleSeconds = 0.5f;
// How far a part of a puzzle moves when it opens.
constexpr float kMoved = 0.5f;
// A generous bound on a fight.
constexpr float kFightSeconds = 120;

MyMove* swordsman(Engine& engine) {
  GameObject him = engine.find(names::kSwordsman);
  return him ? him.behaviour<MyMove>() : nullptr;
}

std::string panelText(Engine& engine) {
  GameObject serif = engine.find(names::kSerif);
  return serif && serif.text() ? serif.text()->text : "";
}

}  // namespace

PlayerBot::PlayerBot(Engine& engine, headless::Recorder& script) : engine_(engine), script_(script) {
  botInput().frameSeconds = 1.0f / 60;
  botInput().pressed = [this](const std::string& handler) { script_.call(engine_.frameCount(), handler); };
  botInput().framed = [this] {
    script_.reached(engine_.frameCount());
    lowestHp_ = std::min(lowestHp_, MyMove::hp);
    const bool alive = MyMove::hp > 0;
    if (alive_ && !alive) ++deaths_;
    alive_ = alive;
  };
}

PlayerBot::~PlayerBot() {
  botInput() = BotInput{};
}

void PlayerBot::pressOnce(const std::string& handler) {
  script_.call(engine_.frameCount(), handler);
  engine_.pressHandler(handler);
}

void PlayerBot::waitSeconds(float seconds) {
  for (float t = 0; t < seconds;) t += botFrame(engine_);
}

bool PlayerBot::fail(const std::string& why) {
  failure_ = "area " + std::to_string(MyMove::Aria) + " (" + engine_.sceneName() + "): " + why;
  return false;
}

void PlayerBot::start(const std::string& handler) {
  waitSeconds(kSettleSeconds);
  pressOnce(handler);
  waitSeconds(kSettleSeconds);
}

bool PlayerBot::step(const Level& level, const RouteStep& s) {
  MyMove* m = swordsman(engine_);
  if (!m) return fail("no swordsman to " + s.action);
  GameObject object = s.object.empty() ? GameObject{} : engine_.find(s.object);
  if (!s.object.empty() && !object) return fail(s.action + ": no \"" + s.object + "\" in the scene");
  const int coinsBefore = m->pubMoney;
  WalkOutcome walk;
  if (s.action == "press") {
    pressOnce(s.button);
    walk.reached = true;
  } else if (s.action == "walk" || s.action == "talk") {
    walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at}, level);
  } else if (s.action == "fight") {
    // Into the hall: the director may set him elsewhere in it as the fight is staged.
    walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, s.at}, level);
    GameObject foe = engine_.find(s.foe);
    if (!foe) return fail("fight: no \"" + s.foe + "\" came (" + (walk.reached ? "he stands at the place" : walk.detail) + ")");
    if (!fight(engine_, foe, kFightSeconds))
      return fail("fight: \"" + s.foe + "\" still stands after " + std::to_string(kFightSeconds) + " s");
    walk.reached = true;
  } else if (s.action == "break" || s.action == "bomb" || s.action == "burn") {
    const Use use = s.action == "break" ? Use::Sword : s.action == "bomb" ? Use::Bomb : Use::Fire;
    if (s.opens.empty() && s.reaches.empty()) {
      walk = useOn(engine_, object, use, level);
    } else {
      // A puzzle of many parts: each part, nearest first, until what it holds shut has moved, or
      // until a way on foot leads to what it fences in.
      GameObject shut = engine_.find(s.opens.empty() ? s.reaches : s.opens);
      if (!shut) return fail(s.action + ": no \"" + (s.opens.empty() ? s.reaches : s.opens) + "\" in the scene");
      const Vec3 shutAt = shut.position();
      auto opened = [&] {
        if (!s.reaches.empty()) return canReach(engine_, shut, level);
        return !shut || shut.removing() || distance(shut.position(), shutAt) > kMoved;
      };
      std::vector<GameObject> left;
      for (GameObject o : engine_.allObjects())
        if (o.name() == s.object && o.active()) left.push_back(o);
      while (!left.empty() && !opened()) {
        const Vec3 p = engine_.find(names::kSwordsman).position();
        auto next = std::min_element(left.begin(), left.end(),
                                     [&](GameObject a, GameObject b) { return distance(a.position(), p) < distance(b.position(), p); });
        GameObject o = *next;
        left.erase(next);
        if (o && o.active()) useOn(engine_, o, use, level);
      }
      if (!opened())
        return fail(s.action + " every \"" + s.object +
                    "\": " + (s.opens.empty() ? "still no way to \"" + s.reaches + "\"" : "\"" + s.opens + "\" stays where it was"));
      walk.reached = true;
    }
  } else if (s.action == "buy") {
    walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, object.position() - Vec3{0, kCounterBelow, 0}}, level);
    if (walk.reached) {
      waitSeconds(kSettleSeconds);
      press(*swordsman(engine_), &MyMove::PushB0, "PushB0");
    }
  } else if (s.action == "save" || s.action == "open") {
    // From the south, up into it.
    const Vec3 p = object.position();
    walk = walkInto(engine_, {GameObject{}, 0, 0, std::nullopt, Vec3{p.x, p.y - kSaveBelow, p.z - kSaveSouth}}, level);
    if (walk.reached) {
      press(*swordsman(engine_), &MyMove::Uon, "Uon");
      waitSeconds(kSaveWalkSeconds);
      press(*swordsman(engine_), &MyMove::Uoff, "Uoff");
    }
  } else if (s.action == "door") {
    walk = walkInto(engine_, {object, s.toArea, s.entry, s.cell}, level);
  }
  if (!walk.reached) return fail(s.action + (s.object.empty() ? "" : " \"" + s.object + "\"") + ": " + walk.detail);
  waitSeconds(kSettleSeconds);
  if (MyMove* after = swordsman(engine_); s.gains && after && after->pubMoney - coinsBefore != *s.gains)
    return fail(s.action + ": it brought " + std::to_string(after->pubMoney - coinsBefore) + " coins, the route expects " +
                std::to_string(*s.gains));
  if (!s.says.empty() && panelText(engine_) != s.says)
    return fail(s.action + ": the panel says \"" + panelText(engine_) + "\", the route expects \"" + s.says + "\"");
  return true;
}

std::optional<RoutePlace> PlayerBot::play(const Route& route, RoutePlace from) {
  for (size_t l = from.leg; l < route.legs.size(); ++l) {
    const RouteLeg& leg = route.legs[l];
    if (MyMove::Aria != leg.area) {
      fail("the route's leg for area " + std::to_string(leg.area) + " begins here");
      return std::nullopt;
    }
    const double begun = engine_.time();
    lowestHp_ = MyMove::hp;
    const Level level = readLevel(leg.scene);
    for (size_t s = l == from.leg ? from.step : 0; s < leg.steps.size(); ++s) {
      if (!step(level, leg.steps[s])) return std::nullopt;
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
    report_.push_back({leg.area, engine_.time() - begun, m ? m->pubMoney : MyMove::Money, MyMove::hp, lowestHp_, deaths_});
  }
  return std::nullopt;
}

std::string PlayerBot::table() const {
  std::string out = "area  game time  coins     HP  lowest  deaths\n";
  char row[96];
  for (const LegReport& r : report_) {
    std::snprintf(row, sizeof row, "%4d  %8.1fs  %5d  %5.1f  %6.1f  %6d\n", r.area, r.gameSeconds, r.coins, static_cast<double>(r.hp),
                  static_cast<double>(r.lowestHp), r.deaths);
    out += row;
  }
  return out;
}

}  // namespace kelso::testing
