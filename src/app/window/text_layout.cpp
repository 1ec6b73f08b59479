/*
 * Turns a text into measured lines: layoutText() cuts it at its newlines, and wrapParagraph()
 * fills each line character by character until the next one would pass the width. Every line goes
 * through one push step, which trims trailing blanks and keeps the widest width up to date. Widths
 * come from the font itself, so a layout holds only for the font and size it was made with.
 */
#include "app/window/text_layout.h"

#include <cstdint>

namespace kelso::window {

namespace {

int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

size_t codepointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;  // a stray byte stands alone
}

// Japanese and other wide scripts break anywhere.
bool isWide(const std::string& s, size_t i) {
  return static_cast<unsigned char>(s[i]) >= 0xe3;  // U+3000 and above
}

void wrapParagraph(TTF_Font* font, const std::string& para, int maxWidth, TextLayout& out) {
  auto push = [&](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    TextLine line{text, widthOf(font, text)};
    if (line.width > out.width) out.width = line.width;
    out.lines.push_back(std::move(line));
  };
  if (maxWidth <= 0 || widthOf(font, para) <= maxWidth) {
    push(para);
    return;
  }
  std::string line;
  // Stays npos until the line has a place to break, and is reset after each cut because it counts
  // bytes of the old line.
  size_t lastBreak = std::string::npos;  // bytes of `line` kept when breaking there
  size_t i = 0;
  while (i < para.size()) {
    size_t n = codepointLength(static_cast<unsigned char>(para[i]));
    std::string cp = para.substr(i, n);
    if (line.empty() && cp == " ") {  // no leading blanks on a wrapped line
      i += n;
      continue;
    }
    if (isWide(para, i) && !line.empty()) lastBreak = line.size();
    std::string candidate = line + cp;
    // A character too wide by itself is still accepted on an empty line; otherwise the loop would
    // never get past it.
    if (!line.empty() && widthOf(font, candidate) > maxWidth) {
      // With "ab cd" on the line the last break is 3: "ab" goes out and "cd" starts the next line.
      // With no break the whole line goes out, splitting the word.
      size_t cut = (lastBreak != std::string::npos && lastBreak > 0) ? lastBreak : line.size();
      std::string rest = line.substr(cut);
      push(line.substr(0, cut));
      line = rest;
      while (!line.empty() && line.front() == ' ') line.erase(0, 1);
      lastBreak = std::string::npos;
      continue;  // retry this character on the new line
    }
    line = std::move(candidate);
    if (cp == " " || isWide(para, i)) lastBreak = line.size();
    i += n;
  }
  if (!line.empty()) push(line);
}

}  // namespace

TextLayout layoutText(TTF_Font* font, const std::string& text, int maxWidth) {
  TextLayout out;
  out.lineHeight = TTF_FontLineSkip(font);
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    wrapParagraph(font, para, maxWidth, out);
    // Tested after wrapping, so an empty text still gives one empty line, and a final newline adds
    // one.
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace kelso::window
