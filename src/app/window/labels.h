#pragma once
// Every word the front end draws of its own (the buttons' glyphs, the pause menu, the title's
// subtitle, the advertisement card), in Japanese and English, in one table keyed by id. The
// game's own texts come with the scenes and are not here.
#include <string>
#include <vector>

#include "platform/services.h"

namespace kelso::window {

struct LabelText {
  const char* id;
  const char* ja;
  const char* en;
};

const std::vector<LabelText>& allLabels();

bool hasLabel(const std::string& id);
// The label in `lang`; an unknown id is drawn as itself, so that it shows up rather than vanishing.
std::string label(const std::string& id, Language lang);

}  // namespace kelso::window
