// The six action buttons of the swordsman: "BT0" buys the good of the counter he stands at, the
// others record an advertisement-paid service in the bonus code, show its advertisement and put
// the bonus object on him, whose touch pays (the payout never waits on the advertisement).
#include <algorithm>

#include "player/my_move.h"
#include "state/names.h"
#include "town/action_codes.h"
#include "town/bonus_codes.h"
#include "town/town_data.h"
#include "town/widgets.h"

namespace kelso {
namespace {

constexpr char kWho[] = "MyMove";

bool holds(const DealerRow& row) {
  for (const auto& [slot, value] : row.items)
    if (MyMove::Item[static_cast<size_t>(slot)] != value) return false;
  if (row.kenLV && MyMove::KenLV != *row.kenLV) return false;
  return std::find(row.adFlg.begin(), row.adFlg.end(), MyMove::AdFlg) != row.adFlg.end();
}

}  // namespace

void MyMove::BonusOntoMe() {
  hogeTora = Need(names::kBonusObj);
  hogeTora.setPosition(gameObject().position());
}

void MyMove::WriteSerif(const std::string& text) {
  mojimoji = town::serif(world(), kWho);
  if (mojimoji) mojimoji->text = text;
}

void MyMove::PushB0() {
  const Good* good = goodForCode(BTfunct);
  if (!good) return;
  const Language lang = world().language();
  // Refused: the button stays and the code stays, so he can buy once he has the coins.
  if (pubMoney < good->price) {
    WriteSerif(townData().refusal.in(lang));
    return;
  }
  pubMoney -= good->price;
  // The slot takes the good's value whatever it held.
  Item[static_cast<size_t>(good->slot)] = good->value;
  ActPanel = Need(good->panel);
  ActPanel.setLocalScale(Vec3::one());
  if (good->magicPicture) SetButtonPicture(names::kMagicButton, *good->magicPicture);
  if (good->magicSelct) magicSelct = *good->magicSelct;
  if (good->panelMaterial)
    if (ImageWidget* img = ActPanel.image()) img->material = MatChange[static_cast<size_t>(*good->panelMaterial)];
  WriteSerif(good->bought.in(lang));
  WriteHud();
  town::hideButton(world(), 0, kWho);
  BTfunct = action::kPurchaseDone;
}

void MyMove::PushB1() {
  town::hideButton(world(), 1, kWho);
  const auto& rows = townData().dealer;
  auto row = std::find_if(rows.begin(), rows.end(), holds);
  if (row == rows.end()) return;
  if (row->ad == AdKind::Interstitial) {
    ShowInterstitial();
    if (row->line) WriteSerif(row->line->in(world().language()));
    if (row->adFlgAfter) AdFlg = *row->adFlgAfter;
    return;
  }
  ShowRewardedVideo();
  if (row->adFlgAfter) AdFlg = *row->adFlgAfter;
  BonusOntoMe();
}

void MyMove::PushB2() {
  AdFlg = bonus::kCoins500;
  BonusOntoMe();
}

void MyMove::PushB3() {
  ShowInterstitial();
  AdFlg = bonus::kCoins1000;
  BonusOntoMe();
}

void MyMove::PushB4() {
  AdFlg = bonus::kCoins2000;
  ShowRewardedVideo();
  BonusOntoMe();
}

void MyMove::PushB5() {
  if (const AreaServiceRow* here = serviceIn(Aria)) AdFlg = here->code;
  // Only a service of this button is served; any other pending code is left as it is.
  if (const AreaServiceRow* service = serviceForCode(AdFlg)) {
    service->ad == AdKind::Rewarded ? ShowRewardedVideo() : ShowInterstitial();
    BonusOntoMe();
  }
  town::hideButton(world(), 5, kWho);
}

void registerActionButtons(ClassBuilder<MyMove>& cls) {
  cls.handler("PushB0", &MyMove::PushB0)
      .handler("PushB1", &MyMove::PushB1)
      .handler("PushB2", &MyMove::PushB2)
      .handler("PushB3", &MyMove::PushB3)
      .handler("PushB4", &MyMove::PushB4)
      .handler("PushB5", &MyMove::PushB5);
}

}  // namespace kelso
