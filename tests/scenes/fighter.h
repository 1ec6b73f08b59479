#pragma once
// The bots' fighter (the playthrough's and the walking bot's), with the direction buttons and the sword only: it lines up with the
// foe on one axis, faces it, swings when it is within reach, and steps back after each swing so
// as not to stand in the foe's way while the sword recovers.
#include <optional>
#include <string>

#include "engine/engine.h"
#include "player/my_move.h"

namespace kelso::testing {

// Fights `foe` until it is gone (true) or `seconds` of game time ran out (false).
bool fight(Engine& engine, GameObject foe, float seconds);

}  // namespace kelso::testing
