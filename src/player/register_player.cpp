/*
 * Ties the strings that scenes and buttons use to C++ types and member functions. One function
 * adds whole classes to the registry, while the other extends a MyMove builder that its caller has
 * already begun.
 */
#include "player/register_player.h"

#include "player/magic_bom.h"
#include "player/magic_fire.h"
#include "player/my_move.h"
#include "player/showd_move.h"

namespace kelso {

void registerPlayerClasses(ClassRegistry& reg) {
  reg.add<ShowdMove>("ShowdMove");
  reg.add<MagicBom>("MagicBom").field("ExploadObj", &MagicBom::ExploadObj);
  reg.add<MagicFire>("MagicFire");
}

void registerMovementHandlers(ClassBuilder<MyMove>& cls) {
  // Renaming a method must leave its string alone, or buttons set to the old name lose it.
  cls.handler("Lon", &MyMove::Lon)
      .handler("Loff", &MyMove::Loff)
      .handler("Ron", &MyMove::Ron)
      .handler("Roff", &MyMove::Roff)
      .handler("Uon", &MyMove::Uon)
      .handler("Uoff", &MyMove::Uoff)
      .handler("Don", &MyMove::Don)
      .handler("Doff", &MyMove::Doff)
      .handler("KeyMove", &MyMove::KeyMove)
      .handler("ShowdOn", &MyMove::ShowdOn)
      .handler("BTsel", &MyMove::BTsel)
      .handler("MagicOn", &MyMove::MagicOn)
      .handler("MagicOff", &MyMove::MagicOff);
}

}  // namespace kelso
