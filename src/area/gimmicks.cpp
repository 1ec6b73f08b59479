// The boss rooms and area gimmicks that the director runs inside a room change and at the end
// of every frame.
#include "area/main_r.h"

namespace kelso {

// Boss fights and gimmicks staged on entering their rooms; they come with the boss rooms.
void MainR::BossRoomChecks() {}

// Area 6 turns him back at its northern edge; it comes with the boss rooms.
void MainR::AreaSixPushBack() {}

// The run animation driven by the run button; it comes with the boss rooms.
void MainR::RunAnimationStep() {}

}  // namespace kelso
