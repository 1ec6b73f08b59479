/*
 * Keeps a countdown that show() restarts at ten seconds and advance() lowers; while it is above
 * zero, draw() paints a band with one fixed sentence.
 */
#include "app/window/storage_notice.h"

#include <utility>

namespace kelso::window {

void StorageNotice::show(std::string detail) {
  detail_ = std::move(detail);
  secondsLeft_ = kShowSeconds;
}

void StorageNotice::advance(float dt) {
  secondsLeft_ -= dt;
}

std::string StorageNotice::line(Language lang) {
  return lang == Language::Japanese ? "保存できませんでした（書き込めません）。ゲームは続き、保存済みのデータはそのままです。"
                                    : "Could not save (the storage cannot be written). The game goes on; what was saved before is kept.";
}

void StorageNotice::draw(UiRenderer& ui, Language lang, const CanvasMap& m) const {
  if (!visible()) return;
  const float h = 30 * m.scale;
  // Canvas y runs up, so -360 is the canvas's bottom edge; subtracting h puts the band's lower
  // side exactly there.
  const Rect band{m.toScreenX(-640), m.toScreenY(-360) - h, 1280 * m.scale, h};
  ui.fill(band, Color{0.35f, 0.05f, 0.05f, 0.85f});
  ui.text(TextItem{line(lang), Color{1, 0.9f, 0.8f, 1}, 18 * m.scale, band.x + 10 * m.scale, band.y + 5 * m.scale, 0, false});
}

}  // namespace kelso::window
