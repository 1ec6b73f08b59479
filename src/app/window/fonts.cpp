/*
 * Finds the game's font file and hands out handles for it by pixel size, opening a size when it is
 * first asked for and keeping it until the cache is destroyed.
 */
#include "app/window/fonts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/environment.h"

namespace kelso::window {

std::string fontPath() {
  if (auto fromEnv = envValue(systemEnv, "KELSO_FONT")) return *fromEnv;
  return "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
}

FontCache::FontCache(std::string path) : path_(std::move(path)) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  at(24);  // fail early and clearly when the file is missing
}

FontCache::~FontCache() {
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* FontCache::at(int px) {
  // Clamping before the lookup lets out-of-range sizes share an entry: 300 and 200 both use the
  // handle stored under 200.
  px = std::clamp(px, 6, 200);
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
  if (!f) throw std::runtime_error("font " + path_ + ": " + TTF_GetError() + " (install fonts-vlgothic or set KELSO_FONT)");
  fonts_[px] = f;
  return f;
}

}  // namespace kelso::window
