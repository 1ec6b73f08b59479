#pragma once
// The journey through the game as data (route.json): legs, one per area visit, each a list of
// steps (a place and what the player does there) and what the progress record must hold after it.
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "area/cell.h"
#include "platform/math.h"

namespace kelso::testing {

struct RouteStep {
  std::string action;                // walk, straight, talk, press, buy, save, open, fight, clear, break, bomb, burn, cure, door, gate
  std::string button;                // press: the action button (PushB0 to PushB5)
  std::string object;                // what he walks into or up to
  std::optional<Vec3> at;            // where he walks to (talk); buy: where he stands to be served
  std::string says;                  // the line the panel must show after it, when given
  std::string foe;                   // fight: the copies he fights, nearest first, once he stands at `at`
  int toArea = 0, entry = 0;         // door, gate: where it leads
  std::optional<Cell> cell;          // door: the cell he takes it in
  bool thenContinue = false;         // save: the run ends here and goes on with Continue
  std::string opens;                 // break, bomb, burn, cure: every object so named, nearest first, until this one moves;
                                     // clear: the fight may end once this one has moved
  bool speed = false;                // straight: with the speed magic held on the way; clear: in the fight
  bool shielded = false;             // fight: its shield stops the sword from the front, so he goes at its side
  std::string reaches;               // break, bomb, burn: as with `opens`, until a way on foot leads to this one
  std::vector<std::string> objects;  // break, bomb, burn with `opens`: the names of a puzzle's parts, when they differ
};

struct RouteLeg {
  int area = 0;
  std::string scene;  // a leg's "note" in the file is for its reader only
  std::vector<RouteStep> steps;
  nlohmann::json record;  // Aria, AriaMove, KenLV, Money (the least coins) as numbers; Item and Tres by index
};

struct Route {
  std::vector<RouteLeg> legs;
};

// Throws std::runtime_error naming the leg and step that is wrong.
Route loadRoute(const std::string& path);
// The actions a route's step may name ("do").
const std::set<std::string>& routeActions();

// What of `expected` the progress record does not hold, one mismatch per line; empty if all.
std::string recordMismatch(const nlohmann::json& expected);

}  // namespace kelso::testing
