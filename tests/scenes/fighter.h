#pragma once
// The bots' fighter (the playthrough's and the walking bot's), with the direction buttons and the sword only: it lines up with the
// foe on one axis, faces it, swings when it is within reach, and steps back after each swing so
// as not to stand in the foe's way while the sword recovers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "area/cell.h"
#include "engine/engine.h"
#include "player/my_move.h"

namespace kelso::testing {

// How near he goes to a foe to swing: the sword wave's flight, less a little.
inline constexpr float kSwingReach = 4;
// Head-on, or from the side for a foe whose shield stops the sword from the front (the mummies).
enum class Approach { HeadOn, FromTheSide };
// Fights `foe` until it is gone (true) or `seconds` of game time ran out (false), swinging from
// `reach` or nearer.
bool fight(Engine& engine, GameObject foe, float seconds, Approach approach = Approach::HeadOn, float reach = kSwingReach);

// The enemies and bosses standing in the scene (their shots left out), nearest to him first;
// with a room, only those over its cell's ground (any height).
std::vector<GameObject> foesStanding(Engine& engine, std::optional<Cell> room = std::nullopt);
// The copy named `name` nearest to him that is not on its way out, or none.
GameObject nearestCopy(Engine& engine, const std::string& name);
// Fights those, nearest first, until none stands (true), `done` holds (true) or `seconds` ran out.
bool fightAll(Engine& engine, float seconds, const std::function<bool()>& done, std::optional<Cell> room = std::nullopt,
              float reach = kSwingReach);

}  // namespace kelso::testing
