#pragma once
// The font that covers Japanese, opened once per pixel size.
#include <map>
#include <string>

#include <SDL_ttf.h>

namespace kelso::window {

// KELSO_FONT when set, else Debian's VL PGothic (fonts-vlgothic).
std::string fontPath();

class FontCache {
 public:
  // Throws std::runtime_error naming the file when the font cannot be opened.
  explicit FontCache(std::string path = fontPath());
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font at `px` pixels (clamped to 6..200).
  TTF_Font* at(int px);

 private:
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace kelso::window
