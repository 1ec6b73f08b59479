/*
 * Lays out English and Japanese text with real fonts and checks where the lines end. Each test
 * takes a font of a given size from a FontCache and passes it to layoutText with a width in
 * pixels, where 0 means no wrapping. The table of cases checks line counts, widths and that no
 * text is lost; the later tests look at the break positions themselves and at the effect of the
 * font size.
 */
#include "app/window/text_layout.h"

#include <gtest/gtest.h>

#include "app/window/fonts.h"

namespace kelso::window {
namespace {

// Adds nothing between lines, so the blanks and line breaks dropped at a break stay missing;
// compare the result only through withoutBlanks.
std::string joined(const TextLayout& l) {
  std::string s;
  for (const TextLine& line : l.lines) s += line.text;
  return s;
}

// Working byte by byte is fine for Japanese, as no byte of a multibyte UTF-8 character equals a
// blank or a line break.
std::string withoutBlanks(std::string s) {
  std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
  return s;
}

// The line counts are a range because the exact wrapping depends on the font's measures; where
// maxWidth is 0 the two are equal, one more than the line breaks in the text.
struct Case {
  const char* label;
  const char* text;
  int maxWidth;
  size_t minLines;
  size_t maxLines;
};

class TextLayoutTest : public ::testing::TestWithParam<Case> {
 protected:
  // One cache serves all the cases, made on first use and kept until the program ends.
  static FontCache& fonts() {
    static FontCache cache;
    return cache;
  }
};

// The lines of townspeople and hints as the game shows them in the message panel.
const Case kCases[] = {
    {"english_fits", "Coin : 3000 : HP : 40 / 40", 0, 1, 1},
    {"english_breaks", "If you can't go ahead, think carefully and try a lot.\nFor example, you can break that block with a sword.", 0, 2,
     2},
    {"english_wraps",
     "When you leave the town and walk along the coast, you will eventually reach a large lake.\nIs there any other information you want "
     "me "
     "to tell you?",
     420, 4, 8},
    {"japanese_breaks", "先に進めない時はよく考えていろいろ試してみることじゃ。\n例えばそこのブロックは剣で壊せるぞ。", 0, 2, 2},
    {"japanese_wraps", "町を出て海岸沿いに進むとやがて大きな湖に出る。\nその湖から西の方角の森に赤い鳥居があってだな・・・", 300, 4, 8},
    {"leading_breaks", "\n\n\n我が城のお姫様が魔物に連れ去られてしまった。", 0, 4, 4},
};

TEST_P(TextLayoutTest, BreaksAtLineBreaksAndWrapsToTheWidth) {
  const Case& c = GetParam();
  TTF_Font* font = fonts().at(24);
  TextLayout l = layoutText(font, c.text, c.maxWidth);
  EXPECT_GE(l.lines.size(), c.minLines);
  EXPECT_LE(l.lines.size(), c.maxLines);
  EXPECT_GT(l.lineHeight, 20);
  EXPECT_GT(l.width, 0);
  // Empty lines take up height too: three leading breaks and one line of text make four line
  // heights.
  EXPECT_EQ(l.height(), l.lineHeight * static_cast<int>(l.lines.size()));
  for (const TextLine& line : l.lines) {
    // An empty line has no width to check, and front() on an empty string is undefined.
    if (line.text.empty()) continue;
    EXPECT_GT(line.width, 0) << line.text;
    if (c.maxWidth > 0) {
      EXPECT_LE(line.width, c.maxWidth) << line.text;
    }
    EXPECT_NE(line.text.front(), ' ') << "a wrapped line starts with a blank";
  }
  // Nothing is lost or doubled: only blanks at breaks go.
  EXPECT_EQ(withoutBlanks(joined(l)), withoutBlanks(c.text));
}

INSTANTIATE_TEST_SUITE_P(Lines, TextLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TextLayout, EnglishWrapsBetweenWordsAndJapaneseBetweenCharacters) {
  FontCache fonts;
  TTF_Font* font = fonts.at(24);
  TextLayout en = layoutText(font, "alpha beta gamma delta epsilon zeta eta theta", 200);
  ASSERT_GT(en.lines.size(), 1u);
  for (const TextLine& line : en.lines) EXPECT_NE(line.text.back(), ' ');
  // Every English line ends at a word's end: the next line starts a new word.
  std::string all = "alpha beta gamma delta epsilon zeta eta theta";
  // Searching on from the end of the last line steps over the blank dropped at the break. A first
  // line "alpha beta" moves pos to 10, where a blank stands; "alpha be" would stop at 8, on the
  // "t", and fail.
  size_t pos = 0;
  for (const TextLine& line : en.lines) {
    pos = all.find(line.text, pos);
    ASSERT_NE(pos, std::string::npos) << line.text;
    pos += line.text.size();
    EXPECT_TRUE(pos == all.size() || all[pos] == ' ') << "broke inside a word: " << line.text;
  }
  // A Japanese line without blanks still wraps, and never cuts a character in two.
  TextLayout ja = layoutText(font, "砂漠を北に進むとたくさん鳥居が並んでいる場所がある。", 200);
  ASSERT_GT(ja.lines.size(), 1u);
  // Every character of this sentence takes three bytes in UTF-8, so a line cut inside one would
  // leave a remainder.
  for (const TextLine& line : ja.lines) EXPECT_EQ(line.text.size() % 3, 0u) << line.text;
}

TEST(TextLayout, ALargerFontNeedsMoreLines) {
  FontCache fonts;
  const char* text = "There is a golden door from the north tower to the west.\nOpen the door with a gold key.";
  // The line break gives both sizes at least two lines, so the larger font passes only by wrapping
  // further.
  EXPECT_LT(layoutText(fonts.at(16), text, 400).lines.size(), layoutText(fonts.at(40), text, 400).lines.size());
}

}  // namespace
}  // namespace kelso::window
