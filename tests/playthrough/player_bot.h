#pragma once
// The player bot: from the title it follows the route with a player's buttons only, walking with
// the walking bot's planner, and writes every press into a script (the game's --record format)
// that replays the run in the game itself.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/recorder.h"
#include "engine/engine.h"
#include "player/my_move.h"
#include "playthrough/reflexes.h"
#include "playthrough/route.h"
#include "scenes/scene_level.h"
#include "scenes/walk_bot.h"

namespace kelso::testing {

// A row of the table printed at the end: the state of things when a leg was done.
struct LegReport {
  int area = 0;
  double gameSeconds = 0;  // spent in the leg
  int coins = 0;
  float hp = 0;
  int deaths = 0;
};

// A place in the route: the next step to take.
struct RoutePlace {
  size_t leg = 0, step = 0;
};

class PlayerBot {
 public:
  PlayerBot(Engine& engine, headless::Recorder& script);
  ~PlayerBot();
  PlayerBot(const PlayerBot&) = delete;
  PlayerBot& operator=(const PlayerBot&) = delete;

  // On the title: presses `handler` (GameStartJ or LoadR) and lets the field come in.
  void start(const std::string& handler);
  // Plays the route from `from`. Returns where it goes on after a save that ends the run, or
  // none at the route's end; on a failure, failure() says what went wrong and where.
  std::optional<RoutePlace> play(const Route& route, RoutePlace from);

  const std::string& failure() const { return failure_; }
  // One action of the route on the step's object (null when the step names none): where it left
  // him, or none after fail().
  using Action = std::optional<WalkOutcome> (PlayerBot::*)(const Level& level, const RouteStep& s, GameObject object);
  // What the bot does for each action a route may name.
  static const std::map<std::string, Action>& actions();
  const std::vector<LegReport>& report() const { return report_; }
  // The table: area, game time, coins, hit points, deaths.
  std::string table() const;

 private:
  bool step(const Level& level, const RouteStep& s);
  static std::optional<WalkOutcome> reached();
  std::optional<WalkOutcome> pressStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> straightStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> walkStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> fightStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> clearStep(const Level& level, const RouteStep& s, GameObject object);
  // "break", "bomb", "burn" and "cure": one part, or every part until what they hold shut opens.
  std::optional<WalkOutcome> useStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> buyStep(const Level& level, const RouteStep& s, GameObject object);
  // "save" and "open": walked up into from the south.
  std::optional<WalkOutcome> saveStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> doorStep(const Level& level, const RouteStep& s, GameObject object);
  std::optional<WalkOutcome> gateStep(const Level& level, const RouteStep& s, GameObject object);
  // Every foe of the room at the step's place, until none is left or what it opens has moved.
  bool clearRoom(const Level& level, const RouteStep& s);
  void pressOnce(const std::string& handler);
  // Fights the foes that stand beside him, nearest first.
  void fightClose();
  // With KELSO_ROUTE_TRACE set: where a step left him, on stderr.
  void trace(const RouteLeg& leg, const RouteStep& s);
  // Selects the speed magic and holds the magic button down; false when he holds no speed magic.
  bool holdSpeedMagic(MyMove& m);
  // Lets go of the magic button if he holds it down; null when he is gone with the scene.
  void releaseMagic(MyMove* m);
  // Straight to `to` with the direction buttons, no plan: over ground that is not one of the
  // level's rooms, such as a cliff's top.
  WalkOutcome walkStraight(const Vec3& to, bool speed);
  bool fail(const std::string& why);
  // KELSO_ROUTE_TRACE: every change of his hit points on stderr, with where and what was near.
  void traceHit();

  Engine& engine_;
  headless::Recorder& script_;
  std::string failure_;
  std::vector<LegReport> report_;
  Reflexes reflexes_;
  int deaths_ = 0;
  bool alive_ = true;
  bool tracing_ = false;  // KELSO_ROUTE_TRACE is set
  float tracedHp_ = 0, tracedBossHp_ = 0;
  // Where he stood in the frame before he came into the room he is in, in its first frame, and in
  // the last frame.
  Vec3 cameFrom_, cameIn_, lastPlace_;
};

}  // namespace kelso::testing
