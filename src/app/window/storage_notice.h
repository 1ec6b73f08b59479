#pragma once
// The line at the foot of the window that tells the player a save did not reach the disk (full
// disk, read-only folder): the game goes on, and what was stored before stays as it was.
#include <string>

#include "app/window/ui_renderer.h"
#include "platform/services.h"

namespace kelso::window {

class StorageNotice {
 public:
  // Shows the line again from now on; `detail` names the file and the cause.
  void show(std::string detail);
  void advance(float dt);
  bool visible() const { return secondsLeft_ > 0; }
  const std::string& detail() const { return detail_; }

  // The words the player reads, in `lang`.
  static std::string line(Language lang);

  void draw(UiRenderer& ui, Language lang, const CanvasMap& map) const;

 private:
  static constexpr float kShowSeconds = 10;
  std::string detail_;
  float secondsLeft_ = 0;
};

}  // namespace kelso::window
