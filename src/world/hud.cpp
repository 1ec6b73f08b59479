// The HUD and the small scene steps that the contact branches and the start-up share.
#include "area/cell.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso {

// Leaves the cell in fields, not a return value: the travel and treasure handlers read it from
// there afterwards.
void MyMove::ComputeCell() {
  Cell c = cellOf(gameObject().position());
  itiX = c.x;
  itiY = c.y;
  itiZ = c.z;
}

// The gauge is scaled along x by the share of hit points left: 15 of 20 gives 0.75. maxhp must not
// be 0.
void MyMove::SetGauge() {
  fn = hp / maxhp;
  hpIMG.setLocalScale({fn, 1, 1});
}

void MyMove::RefreshHud() {
  SetGauge();
  WriteHud();
}

void MyMove::SetItemPanel(int slot, bool shown) {
  ActPanel = Need(names::itemPanel(slot));
  ActPanel.setLocalScale(shown ? Vec3::one() : Vec3::zero());
}

// `entry` has to be a valid index into MatChange; a slot whose panel has no image is left as it
// is.
void MyMove::SetPanelMaterial(int slot, int entry) {
  if (ImageWidget* img = Need(names::itemPanel(slot)).image()) img->material = MatChange[static_cast<size_t>(entry)];
}

void MyMove::SetButtonPicture(const char* button, int entry) {
  buttonImage_ = Need(button).image();
  if (buttonImage_) buttonImage_->sprite = ImgChange[static_cast<size_t>(entry)];
}

void MyMove::MoveObject(const char* name, const Vec3& to) {
  hogeTora = Need(name);
  hogeTora.setPosition(to);
}

}  // namespace kelso
