/*
 * Fills one class registry with every behaviour the game uses: MyMove and AutoDestroy directly,
 * then the player, world, town, area, enemy and boss classes through one function per folder.
 */
#include "app/game_classes.h"

#include "area/register_area.h"
#include "bosses/register_bosses.h"
#include "enemies/register_enemies.h"
#include "player/auto_destroy.h"
#include "player/my_move.h"
#include "player/register_player.h"
#include "town/register_town.h"
#include "world/register_world.h"

namespace kelso {

void registerGameClasses(ClassRegistry& reg) {
  MyMove::registerClass(reg);
  AutoDestroy::registerClass(reg);
  registerPlayerClasses(reg);
  registerWorldClasses(reg);
  registerTownClasses(reg);
  registerAreaClasses(reg);
  registerEnemyClasses(reg);
  registerBossClasses(reg);
}

}  // namespace kelso
