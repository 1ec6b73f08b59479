// Saving at a save point, continuing from the saved game, and starting a new one.
#include <algorithm>
#include <exception>

#include "player/my_move.h"
#include "state/names.h"
#include "state/saved_record.h"
#include "town/town_data.h"
#include "town/widgets.h"

namespace kelso {
namespace {

constexpr Vec3 kNewGamePosition{72, 0.71f, 22.6f};
constexpr int kNewGameEntry = 9990;

}  // namespace

void MyMove::SaveR() {
  Money = pubMoney;
  if (CureObj) world().spawn(CureObj, gameObject().position(), Quat::identity());
  hp = maxhp;
  WriteHud();
  fn = hp / maxhp;
  hpIMG.setLocalScale({fn, 1, 1});
  if (Item[3] == 3) {
    Item[3] = 2;
    if (magicSelct == 4) {
      buttonImage_ = Need(names::kMagicButton).image();
      if (buttonImage_) buttonImage_->sprite = ImgChange[4];
    }
  }

  Vec3 pos = gameObject().position();
  posMX = pos.x;
  posMY = pos.y;
  posMZ = pos.z;
  strget = formatSavedRecord({Item, Tres, Aria, KenLV, Money, posMX, posMY, posMZ, mp, hp, maxhp});
  world().log("STRGET=" + strget);
  try {
    world().prefs().setString(names::kSaveKey, strget);
  } catch (const std::exception& e) {
    // The store keeps the earlier saved game; say so instead of pretending the save went through.
    world().log(std::string("SaveR: the game could not be saved (") + e.what() + ")");
    Need(names::kMessagePanel).setLocalScale(town::kPanelShown);
    WriteSerif(townData().saveFailed.in(world().language()));
  }
}

void MyMove::LoadR() {
  LoadMan = world().prefs().getString(names::kSaveKey, names::kNothingSaved);
  world().log("LoadMan=" + LoadMan);
  if (LoadMan == names::kNothingSaved) {
    NewGame();
    return;
  }

  // The whole text is checked before anything is taken from it, so a damaged record never
  // overwrites part of the progress; the stored text is left as it is.
  SavedRecordParse parsed = parseSavedRecord(LoadMan);
  if (!parsed.record) {
    world().log("LoadMan: saved game is damaged (" + parsed.fault + "); starting a new game");
    NewGame();
    return;
  }
  const SavedRecord& r = *parsed.record;
  std::copy(r.item.begin(), r.item.end(), Item.begin());
  std::copy(r.tres.begin(), r.tres.end(), Tres.begin());
  Aria = r.aria;
  KenLV = r.kenLV;
  Money = r.money;
  posMX = r.posX;
  posMY = r.posY;
  posMZ = r.posZ;
  mp = r.mp;
  hp = r.hp;
  maxhp = r.maxhp;

  world().log("Aria=" + std::to_string(Aria));
  const ContinueRow* row = continueIn(Aria);
  // An area without a save point loads nothing; the record is already taken over.
  if (!row) return;
  AriaMove = row->entry;
  world().loadScene(names::fieldScene(Aria));
}

void MyMove::GameStartJ() {
  NewGame();
}

// The item and treasure slots, the bonus code and the stored game are left as they are.
void MyMove::NewGame() {
  Aria = 1;
  SetStartingStats();
  pubMoney = Money;
  gameObject().setPosition(kNewGamePosition);
  AriaMove = kNewGameEntry;
  world().loadScene(names::fieldScene(1));
}

}  // namespace kelso
