/*
 * Reacts to contact with shop goods, chests and save points, telling goods by the object's name
 * and the other two by its tag. Entering the volume shows the panel and, for a good, puts its code
 * in the swordsman's BTfunct. PushB0 buys by that code and leaves kPurchaseDone, which the exit
 * handler here reads to remove the good. A chest goes by itemFlg instead, set on solid contact and
 * acted on at exit.
 */
#include "town/items.h"

#include "player/my_move.h"
#include "state/names.h"
#include "town/action_codes.h"
#include "town/town_data.h"
#include "town/widgets.h"

namespace kelso {
namespace {

constexpr char kWho[] = "Items";
constexpr int kBuyButton = 0;
// Where a touched chest holds up what it held: above and in front of it.
constexpr Vec3 kContentsLift{0, 2, -1.5f};

}  // namespace

void Items::start() {
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(Vec3::zero());
  mojimoji = town::serif(world(), kWho);
  if (mojimoji) mojimoji->text = "";
  HisName = gameObject().name();
  ReciveAria = MyMove::SendAriaNum();
}

MyMove* Items::Swordsman() {
  return town::need(world(), names::kSwordsman, kWho).behaviour<MyMove>();
}

void Items::WriteSerif(const std::string& text) {
  mojimoji = town::serif(world(), kWho);
  if (mojimoji) mojimoji->text = text;
}

void Items::onTriggerEnter(GameObject other) {
  if (other.tag() != tags::kMyTag) return;
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(town::kPanelShown);
  mojimoji = town::serif(world(), kWho);
  if (const Good* good = goodNamed(HisName)) {
    const Language lang = world().language();
    WriteSerif(good->offer.in(lang));
    if (TextWidget* label = town::buttonLabel(world(), kBuyButton, kWho)) label->text = townData().buyLabel.in(lang);
    hoge = town::placeButton(world(), kBuyButton, 0, kWho);
    if (MyMove* me = Swordsman()) me->BTfunct = good->code;
  }
  if (gameObject().tag() == tags::kTresTag) {
    // The chest opens.
    animator = town::need(world(), HisName, kWho).animator();
    // Chests share the trigger name that Human fires for talking.
    if (animator) animator->setTrigger(names::anim::kTalkTrig);
  }
}

// Anything leaving the volume, not only the swordsman, closes the offer.
void Items::onTriggerExit(GameObject) {
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(Vec3::zero());
  WriteSerif("");
  hoge = town::hideButton(world(), kBuyButton, kWho);
  MyMove* me = Swordsman();
  if (me && me->BTfunct == action::kPurchaseDone) {
    // Resetting both the code and itemFlg keeps the two tests below from acting again after this
    // destroy.
    me->BTfunct = action::kNothing;
    itemFlg = 0;
    world().destroy(gameObject());
  }
  if (me && me->BTfunct == action::kSaveDone) me->BTfunct = action::kNothing;
  if (itemFlg == kChestTouched) world().destroy(gameObject());
}

// Any solid contact, whatever touched it.
void Items::onCollisionEnter(GameObject) {
  GameObject self = gameObject();
  if (self.tag() == tags::kTresTag) {
    itemFlg = kChestTouched;
    if (const ChestRow* chest = chestMessage(HisName, ReciveAria)) {
      WriteSerif(chest->message.in(world().language()));
      if (chest->moves) {
        hogeTora = town::need(world(), chest->moves->object, kWho);
        hogeTora.setPosition(chest->moves->to);
      }
    }
    // The first child is what the chest held. With the chest at (4, 0, 10) it moves to (4, 2,
    // 8.5).
    jot = self.firstChild();
    jot.setPosition(self.position() + kContentsLift);
  }
  if (self.tag() == tags::kSaveTag) {
    WriteSerif(townData().saveMessage.in(world().language()));
    MyMove* me = Swordsman();
    // After a save the code stays kSaveDone until an exit clears it, so a renewed contact does not
    // arm a second save.
    if (me && me->BTfunct != action::kSaveDone) me->BTfunct = action::kSaveArmed;
  }
}

void Items::registerClass(ClassRegistry& reg) {
  reg.add<Items>("Items");
}

}  // namespace kelso
