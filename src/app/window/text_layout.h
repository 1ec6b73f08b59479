#pragma once
// Breaks a text into lines that fit a width: at its line breaks, then between words, and
// between any two characters of Japanese text (or of a word too long for the line).
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace kelso::window {

struct TextLine {
  std::string text;  // UTF-8, without the break
  int width = 0;     // pixels
};

struct TextLayout {
  std::vector<TextLine> lines;
  int lineHeight = 0;  // pixels from one line's top to the next
  int width = 0;       // the widest line
  int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// maxWidth <= 0: no wrapping, only the text's own line breaks.
TextLayout layoutText(TTF_Font* font, const std::string& text, int maxWidth);

}  // namespace kelso::window
