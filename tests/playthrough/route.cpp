/*
 * Turns a route's JSON into legs and steps, and compares the progress record with the values a leg
 * expects. loadRoute hands each step to readStep, which checks it against the action tables while
 * loading, so a malformed step stops the load before a route is returned. recordMismatch reads
 * MyMove's static fields as they stand at the moment of the call, so it has to run while they
 * still hold the state in question.
 */
#include "playthrough/route.h"

#include <set>
#include <stdexcept>

#include "player/my_move.h"
#include "read_file.h"

namespace kelso::testing {

namespace {

// Must equal the keys of PlayerBot::actions(), which route_test.cpp compares with it: a new action
// goes into both.
const std::set<std::string> kActions = {"walk",  "straight", "talk", "press", "buy",  "save", "open", "fight",
                                        "clear", "break",    "bomb", "burn",  "cure", "door", "gate"};
// The actions that go to a place rather than to an object.
const std::set<std::string> kToPlaces = {"walk", "straight", "talk", "fight", "clear"};
// The action buttons a press may name.
const std::set<std::string> kButtons = {"PushB0", "PushB1", "PushB2", "PushB3", "PushB4", "PushB5"};

// A missing or non-numeric coordinate throws here, and loadRoute reports it under the step's
// place; elements past the third are ignored.
Vec3 vec3(const nlohmann::json& j) {
  return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

// Fields are read first and judged against the action after, and the first broken rule throws, so
// a step with two mistakes reports only one of them.
RouteStep readStep(const nlohmann::json& j) {
  RouteStep s;
  s.action = j.at("do").get<std::string>();
  if (!kActions.count(s.action)) throw std::runtime_error("unknown action \"" + s.action + "\"");
  // "counter" is a second key for the same field, read only when "object" is absent.
  s.object = j.value("object", j.value("counter", ""));
  if (j.contains("at")) s.at = vec3(j["at"]);
  s.says = j.value("says", "");
  s.foe = j.value("foe", "");
  if (j.contains("to")) {
    s.toArea = j["to"].at(0).get<int>();
    s.entry = j["to"].at(1).get<int>();
  }
  if (j.contains("cell")) s.cell = Cell{j["cell"].at(0).get<int>(), j["cell"].at(1).get<int>(), j["cell"].at(2).get<int>()};
  s.thenContinue = j.value("then", "") == "continue";
  s.opens = j.value("opens", "");
  s.reaches = j.value("reaches", "");
  if (!s.opens.empty() && !s.reaches.empty()) throw std::runtime_error(s.action + " gives both \"opens\" and \"reaches\"");
  if (j.contains("objects")) {
    s.objects = j["objects"].get<std::vector<std::string>>();
    // A list needs "opens" even when "reaches" is given.
    if (s.opens.empty()) throw std::runtime_error(s.action + " names its objects but not what they open (\"opens\")");
    if (!s.object.empty()) throw std::runtime_error(s.action + " names both an object and a list of objects");
  }
  s.button = j.value("button", "");
  const std::string magic = j.value("magic", "");
  // Both halves can refuse: "fire" on a straight walk fails by its name, "speed" on a plain walk
  // by its action. A step without "magic" passes.
  if (!magic.empty() && (magic != "speed" || (s.action != "straight" && s.action != "clear")))
    throw std::runtime_error("only a straight walk or a room's fight holds a magic, and only the speed magic (\"magic\": \"speed\")");
  s.speed = magic == "speed";
  s.shielded = j.value("shielded", false);
  if (s.shielded && s.action != "fight") throw std::runtime_error("only a fight's foe is shielded");
  // Returns early because a press needs neither an object nor a place, which the checks below
  // would demand.
  if (s.action == "press") {
    if (!kButtons.count(s.button)) throw std::runtime_error("press names no action button (PushB0 to PushB5)");
    return s;
  }
  const bool toPlace = kToPlaces.count(s.action) > 0;
  if (!toPlace && s.object.empty() && s.objects.empty()) throw std::runtime_error(s.action + " names no object");
  if (toPlace && !s.at) throw std::runtime_error(s.action + " gives no place (\"at\")");
  if (s.action == "fight" && s.foe.empty()) throw std::runtime_error("fight names no foe");
  // 0 is what toArea holds when "to" is absent, so a "to" that names area 0 is refused as well.
  if ((s.action == "door" || s.action == "gate") && s.toArea == 0) throw std::runtime_error(s.action + " says not where it leads (\"to\")");
  return s;
}

}  // namespace

const std::set<std::string>& routeActions() {
  return kActions;
}

Route loadRoute(const std::string& path) {
  const nlohmann::json j = nlohmann::json::parse(readFile(path));
  Route route;
  for (size_t l = 0; l < j.at("legs").size(); ++l) {
    const nlohmann::json& leg = j["legs"][l];
    RouteLeg r;
    r.area = leg.at("area").get<int>();
    r.scene = leg.at("scene").get<std::string>();
    r.record = leg.value("record", nlohmann::json::object());
    const nlohmann::json& steps = leg.at("steps");
    for (size_t s = 0; s < steps.size(); ++s) {
      // Catches the JSON library's exceptions along with readStep's own, so a missing key or a
      // wrong type is also reported with its place. Both indices count from 0: the second step of
      // the first leg is "legs[0] steps[1]".
      try {
        r.steps.push_back(readStep(steps[s]));
      } catch (const std::exception& e) {
        throw std::runtime_error(path + ": legs[" + std::to_string(l) + "] steps[" + std::to_string(s) + "]: " + e.what());
      }
    }
    route.legs.push_back(std::move(r));
  }
  return route;
}

// Only the keys in `expected` are compared, and every mismatch is gathered rather than the first
// alone.
std::string recordMismatch(const nlohmann::json& expected) {
  std::string out;
  auto check = [&out](const std::string& name, int want, int have) {
    if (want != have) out += name + " is " + std::to_string(have) + ", the route expects " + std::to_string(want) + "\n";
  };
  for (const auto& [key, value] : expected.items()) {
    if (key == "Aria")
      check(key, value.get<int>(), MyMove::Aria);
    else if (key == "AriaMove")
      check(key, value.get<int>(), MyMove::AriaMove);
    else if (key == "KenLV")
      check(key, value.get<int>(), MyMove::KenLV);
    else if (key == "Money") {
      // Coins also come from the foes he cuts down on the way, so the route names the least.
      if (MyMove::Money < value.get<int>())
        out += "Money is " + std::to_string(MyMove::Money) + ", the route expects at least " + std::to_string(value.get<int>()) + "\n";
    } else if (key == "Item" || key == "Tres") {
      // The keys are indices written as strings: {"3": 2} under "Item" wants Item[3] to be 2, and
      // a 0 there gives "Item[3] is 0, the route expects 2". A key that does not start with a
      // number makes stoul throw.
      for (const auto& [index, want] : value.items()) {
        const size_t i = std::stoul(index);
        const int have = key == "Item" ? MyMove::Item.at(i) : MyMove::Tres.at(i);
        check(key + "[" + index + "]", want.get<int>(), have);
      }
    } else {
      // An unknown key counts as a mismatch, so a misspelt name cannot pass as a value that holds.
      out += "the record has no \"" + key + "\"\n";
    }
  }
  return out;
}

}  // namespace kelso::testing
