// The swordsman's handler for every solid contact of his body: the other object is told apart
// by its tag, and each kind has its own branch.
#include <iterator>

#include "player/my_move.h"
#include "state/names.h"

namespace kelso {
namespace {

struct Branch {
  const char* tag;
  void (MyMove::*touch)(GameObject);
};
// The order in which the tags are tested.
constexpr Branch kBranches[] = {
    {tags::kEnemyTag, &MyMove::TouchEnemy},   {tags::kCoinTag, &MyMove::TouchCoin},      {tags::kDoorTag, &MyMove::TouchDoor},
    {tags::kTresTag, &MyMove::TouchTreasure}, {tags::kSaveTag, &MyMove::TouchSavePoint}, {tags::kBonusTag, &MyMove::TouchBonus},
    {tags::kIventTag, &MyMove::TouchTravel},
};

}  // namespace

void MyMove::onCollisionEnter(GameObject other) {
  // Each test stands on its own; an object carries one tag, so one branch at most runs and a
  // branch that stops ends the handler with it.
  for (const Branch& b : kBranches)
    if (other.tag() == b.tag) {
      (this->*b.touch)(other);
      return;
    }
}

}  // namespace kelso
