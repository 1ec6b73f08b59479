// The front end's own words: every label in both languages, and an English game that draws no
// Japanese-only text except the game's own texts that its scenes give.
#include "app/window/labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/window/front_end.h"
#include "app/window/gl_target.h"
#include "app/window/sdl_window.h"
#include "app/window/sprites.h"
#include "platform/components.h"
#include "window/display.h"

namespace kelso::window {
namespace {

// Kana, CJK ideographs and punctuation, full-width forms and the Roman numerals of Japanese
// type: what an English reader may not be able to read.
bool hasJapaneseOnly(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int len = 1;
    if (c >= 0xF0)
      cp = c & 0x07, len = 4;
    else if (c >= 0xE0)
      cp = c & 0x0F, len = 3;
    else if (c >= 0xC0)
      cp = c & 0x1F, len = 2;
    for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
        (cp >= 0x2160 && cp <= 0x217F))
      return true;
  }
  return false;
}

TEST(Labels, EveryLabelHasBothLanguagesAndTheEnglishOneReadsInEnglish) {
  std::set<std::string> ids;
  for (const LabelText& l : allLabels()) {
    EXPECT_TRUE(ids.insert(l.id).second) << "label " << l.id << " twice";
    EXPECT_STRNE(l.ja, "") << l.id;
    EXPECT_STRNE(l.en, "") << l.id;
    EXPECT_FALSE(hasJapaneseOnly(l.en)) << l.id << ": " << l.en;
  }
  EXPECT_TRUE(hasJapaneseOnly("剣Ⅲ") && hasJapaneseOnly("ゲーム") && hasJapaneseOnly("＋") && !hasJapaneseOnly("Close × ◀"));
  for (const std::string& sprite : spriteIds()) {
    const std::string& glyph = spriteLook(sprite).glyph;
    if (!glyph.empty()) {
      EXPECT_TRUE(ids.count(glyph)) << "sprite " << sprite << " draws \"" << glyph << "\", which the label table lacks";
    }
  }
  EXPECT_EQ(label("run", Language::Japanese), "走");
  EXPECT_EQ(label("run", Language::English), "Run");
}

// The texts the scene itself holds (the game's own, given per language by the data).
std::set<std::string> sceneTexts(Engine& engine) {
  std::set<std::string> out;
  for (GameObject o : engine.allObjects()) {
    if (o.text()) out.insert(o.text()->text);
    if (o.button()) out.insert(o.button()->label);
  }
  return out;
}

TEST(Labels, AnEnglishGameDrawsNoJapaneseOnlyTextOfItsOwn) {
  KELSO_SKIP_WITHOUT_DISPLAY();
  const std::string dir = test::tempDir("labels-english");
  SdlWindow win(1280, 720, true, false);
  GlTarget target(1280, 720);
  for (const char* scene : {"Title", "MainField1", "MainField2", "MainField16", "MainField18"}) {
    FrontEndArgs args;
    args.prefsDir = dir;
    args.engine.language = Language::English;
    args.scene = scene;
    args.sound = false;
    FrontEnd fe(std::move(args));
    for (int pause = 0; pause < 2; ++pause) {
      for (int i = 0; i < 30; ++i) fe.advance(1.0f / 60);
      target.bind();
      fe.render(1280, 720);
      const std::set<std::string> own = sceneTexts(fe.engine());
      EXPECT_FALSE(fe.textsDrawn().empty()) << scene;
      for (const std::string& t : fe.textsDrawn())
        if (!own.count(t)) {
          EXPECT_FALSE(hasJapaneseOnly(t)) << scene << (pause ? " (paused)" : "") << ": \"" << t << "\"";
        }
      SDL_Event esc{};
      esc.type = SDL_KEYDOWN;
      esc.key.keysym.sym = SDLK_ESCAPE;
      fe.handle(esc, 1280, 720);
    }
  }
}

}  // namespace
}  // namespace kelso::window
