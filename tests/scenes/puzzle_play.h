#pragma once
// What the walking bot does besides walking: it uses the sword and the magic on the puzzles, as a
// player would, with the buttons' handlers: walks beside an object on a side he can reach, turns
// to it with a tap of a direction button, swings or selects the magic and casts it, and waits
// until the wave, the bomb or the fire ball has done its work.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scenes/scene_level.h"
#include "scenes/walk_bot.h"

namespace kelso::testing {

// The selection codes of the magic button.
namespace magic_code {
constexpr int kOintment = 1, kBomb = 2, kFire = 3, kCure = 4, kSpeed = 5;
}

enum class Use { Sword, Bomb, Fire, Cure };
const char* useName(Use use);

// Presses the select button until the magic of code `wanted` is selected; false if it never is.
bool selectMagic(MyMove& m, int wanted);
// Selects the magic of code `wanted` and casts it with a press and a release of the magic button;
// false if it is never selected.
bool castMagic(MyMove& m, int wanted);

// Whether a plan on foot from where he stands reaches `goal`.
bool canReach(Engine& engine, GameObject goal, const Level& level);

// Beside `target`, facing it, then `use`.
WalkOutcome useOn(Engine& engine, GameObject target, Use use, const Level& level);
// The active objects named in `parts`, one at a time, nearest to him first, until `opened` holds
// or `each` returns false: a puzzle of many parts played as a player would go about it.
void nearestFirst(Engine& engine, const std::vector<std::string>& parts, const std::function<bool()>& opened,
                  const std::function<bool(GameObject)>& each);
// At `at`, then `use` where he stands.
WalkOutcome useAt(Engine& engine, const Vec3& at, Use use, const Level& level);
// `use` where he stands, facing the way he does.
void useHere(Engine& engine, Use use);
// The frames of `seconds` of game time, with no button held.
void wait(Engine& engine, float seconds);

}  // namespace kelso::testing
