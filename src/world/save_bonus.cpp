// The save-point and bonus-object branches of the swordsman's contact handler: the save that a
// save point has armed, and the reward, heal, teleport or hint page that an action button has put
// in the bonus code.
#include <algorithm>

#include "player/my_move.h"
#include "state/names.h"
#include "town/action_codes.h"
#include "town/bonus_codes.h"
#include "town/town_data.h"

namespace kelso {
namespace {

// Where the bonus object waits for the next button, off the field.
constexpr Vec3 kBonusParking{16.7f, 2.36f, -24.78f};

}  // namespace

void MyMove::TouchSavePoint(GameObject) {
  // The save point's own handler arms the save on the touch; once saved, further touches wait
  // until he has walked out of its volume.
  if (BTfunct != action::kSaveArmed) return;
  BTfunct = action::kSaveDone;
  SaveR();
}

void MyMove::TouchBonus(GameObject) {
  world().log("bonus++");
  MoveObject(names::kBonusObj, kBonusParking);
  const Language lang = world().language();

  for (const RewardRow& r : townData().rewards) {
    if (std::find(r.codes.begin(), r.codes.end(), AdFlg) == r.codes.end()) continue;
    WriteSerif(r.line.in(lang));
    if (r.coins > 0) {
      pubMoney += r.coins;
      Money = pubMoney;
      AdFlg = bonus::kNone;
      Need(names::actionButton(r.hide)).setLocalScale(Vec3::zero());
    }
    if (r.heal) {
      if (CureObj) world().spawn(CureObj, gameObject().position(), Quat::identity());
      hp = maxhp;
      hpIMG.setLocalScale(Vec3::one());
      AdFlg = bonus::kNone;
    }
  }

  // A teleport's code is also the entry code that places him in the area loaded.
  const AreaServiceRow* service = serviceForCode(AdFlg);
  if (service && service->teleport) {
    // The next start-up takes his coins from the record, as a passage does: without this the
    // coins picked up in this area would be lost on the way.
    Money = pubMoney;
    AriaMove = service->code;
    Aria = *service->teleport;
    world().loadScene(names::fieldScene(*service->teleport));
    AdFlg = bonus::kNone;
    return;
  }

  // A page's next code is never a later page's, so one touch shows one page at most.
  for (const PageRow& p : townData().pages) {
    if (p.code != AdFlg) continue;
    WriteSerif(p.line.in(lang));
    AdFlg = p.adFlgAfter;
    break;
  }

  WriteHud();
}

}  // namespace kelso
