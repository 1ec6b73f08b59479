#include "town/human.h"

#include <cmath>

#include "player/my_move.h"
#include "state/names.h"
#include "town/town_data.h"
#include "town/widgets.h"

namespace kelso {
namespace {

constexpr char kWho[] = "Human";
// The buttons a townsperson brings up and takes away ("BT0" belongs to the counters).
constexpr int kFirstButton = 1, kLastButton = 5;

}  // namespace

void Human::start() {
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(Vec3::zero());
  mojimoji = town::serif(world(), kWho);
  if (mojimoji) mojimoji->text = "";
  OBJninja = town::need(world(), names::kSwordsman, kWho);
  HisName = gameObject().name();
  ReciveAria = MyMove::SendAriaNum();
}

void Human::update() {
  if (!OBJninja) return;
  tmpB = OBJninja.position();
  // Turned about the vertical only, so a townsperson on a step stays upright.
  GameObject self = gameObject();
  const Vec3 me = self.position();
  if (std::abs(tmpB.x - me.x) + std::abs(tmpB.z - me.z) > 1e-4f) self.lookAt({tmpB.x, me.y, tmpB.z});
}

void Human::onTriggerEnter(GameObject other) {
  if (other.tag() != tags::kMyTag) return;
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(town::kPanelShown);
  mojimoji = town::serif(world(), kWho);
  // Every row for this area (or for any area) under this name applies, top to bottom.
  for (const TownspersonRow& row : townData().townspeople)
    if ((!row.area || *row.area == ReciveAria) && row.name == HisName) Speak(row);
}

void Human::Speak(const TownspersonRow& row) {
  const Language lang = world().language();
  if (mojimoji) mojimoji->text = row.line.in(lang);
  if (row.talk) {
    animator = town::need(world(), HisName, kWho).animator();
    if (animator) animator->setTrigger(names::anim::kTalkTrig);
  }
  if (row.moves) {
    hogeTora = town::need(world(), row.moves->object, kWho);
    hogeTora.setPosition(row.moves->to);
  }
  for (const ButtonOffer& b : row.buttons) {
    hoge = town::placeButton(world(), b.button, b.y, kWho);
    mojimoji = town::buttonLabel(world(), b.button, kWho);
    if (mojimoji) mojimoji->text = b.label.in(lang);
  }
}

void Human::onTriggerExit(GameObject other) {
  if (other.tag() != tags::kMyTag) return;
  ActPanel = town::need(world(), names::kMessagePanel, kWho);
  ActPanel.setLocalScale(Vec3::zero());
  mojimoji = town::serif(world(), kWho);
  if (mojimoji) mojimoji->text = "";
  for (int b = kFirstButton; b <= kLastButton; ++b) hoge = town::hideButton(world(), b, kWho);
}

void Human::registerClass(ClassRegistry& reg) {
  reg.add<Human>("Human");
}

}  // namespace kelso
