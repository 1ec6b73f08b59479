/*
 * Draws panels and text as quads, each through the shader pass chosen for it. begin() sets the
 * viewport, blending and shared uniforms that the drawing calls rely on, and end() turns blending
 * off again. Text is laid out into lines, and each line becomes a white texture whose colour is
 * supplied per quad, so its shadow and its face share one texture. These textures outlive the
 * frame and are dropped in begin() once they have gone unused long enough.
 */
#include "app/window/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/window/labels.h"
#include "app/window/shader_sources.h"

namespace kelso::window {

namespace {

// Counted in begin() calls, not in time: about a second and a half at 60 frames a second.
constexpr uint64_t kKeepUnusedFrames = 90;
// A panel is drawn by the pass of its shape's number.
static_assert(static_cast<int>(PanelShape::Rect) == kUiFill && static_cast<int>(PanelShape::Diamond) + 1 == kUiText);

}  // namespace

UiRenderer::PassUniforms::PassUniforms(const GlProgram& program)
    : screen(program.uniform("uScreen")),
      rect(program.uniform("uRect")),
      color(program.uniform("uColor")),
      grey(program.uniform("uGrey")),
      scale(program.uniform("uScale")),
      tex(program.uniform("uTex")) {}

UiRenderer::UiRenderer(const MeshSet& meshes, FontCache& fonts) : meshes_(meshes), fonts_(fonts), passes_(kUiShaders) {}

// Deleting textures needs the GL context, so the renderer must go before the context does.
UiRenderer::~UiRenderer() {
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
}

void UiRenderer::begin(int width, int height, Language lang) {
  width_ = width;
  height_ = height;
  language_ = lang;
  drawn_.clear();
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a half-transparent panel over
  // alpha 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniform values belong to a program, so every pass needs its own copy.
  passes_.setEach([&](const PassUniforms& p) {
    glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1f(p.scale, CanvasMap::fit(width, height).scale);
    glUniform1i(p.tex, 0);
  });
  glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::end() {
  glDisable(GL_BLEND);
}

void UiRenderer::quad(const Rect& r, const Color& c, int pass, bool greyed) {
  // The program must be in use before the uniforms are set, since glUniform writes to the current
  // one.
  const PassUniforms& p = passes_.use(pass);
  glUniform4f(p.rect, r.x, r.y, r.w, r.h);
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  glUniform1i(p.grey, greyed ? 1 : 0);
  meshes_.draw(MeshKind::Quad);
}

void UiRenderer::panel(const PanelItem& p) {
  if (p.rect.w <= 0 || p.rect.h <= 0) return;
  quad(p.rect, p.color, static_cast<int>(p.shape), p.greyed);
  if (!p.glyph.empty()) {
    const std::string glyph = label(p.glyph, language_);
    // A word is shrunk to fit across its panel, a single glyph fills it.
    const bool word = glyph.size() > 1 && static_cast<unsigned char>(glyph[0]) < 0x80;
    float px = std::min(p.rect.w, p.rect.h) * (word ? 0.3f : 0.45f);
    int tw = 0, th = 0;
    // On a 320 x 64 panel a word starts at 19.2 px and may be 262.4 wide; measured at 300, it
    // shrinks to about 16.8 px.
    if (TTF_SizeUTF8(fonts_.at(std::max(6, static_cast<int>(px))), glyph.c_str(), &tw, &th) == 0 && tw > p.rect.w * 0.82f)
      px *= p.rect.w * 0.82f / static_cast<float>(tw);
    text(TextItem{glyph, p.greyed ? Color{0.7f, 0.7f, 0.7f, 1} : Color::white(), px, p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2, 0,
                  true});
  }
}

// The returned reference lasts until begin() erases the entry; adding other lines to the map does
// not move it.
const UiRenderer::Texture& UiRenderer::lineTexture(int px, const std::string& line) {
  // The separator keeps size 1 with "2x" apart from size 12 with "x".
  std::string key = std::to_string(px) + '\x1f' + line;
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(fonts_.at(px), line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    Texture t;
    t.w = rgba->w;
    t.h = rgba->h;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Surface rows may be padded, so GL is given the real row length in pixels; the reset to 0
    // keeps it from affecting later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.w, t.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    it = textures_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void UiRenderer::text(const TextItem& t) {
  drawn_.push_back(t.text);
  const int px = std::max(6, static_cast<int>(std::lround(t.px)));
  TTF_Font* font = fonts_.at(px);
  // A wrap of 0, as panel() leaves it for glyphs, means no wrapping.
  TextLayout layout = layoutText(font, t.text, static_cast<int>(t.wrap));
  // A centred block keeps its lines flush left, as dialogue reads best.
  float top = t.centred ? t.y - layout.height() / 2.0f : t.y;
  float blockLeft = t.centred ? t.x - layout.width / 2.0f : t.x;
  // Grows with the font: 1 pixel up to size 14, 2 pixels at size 28.
  const float shadow = std::max(1.0f, px / 14.0f);
  for (const TextLine& line : layout.lines) {
    if (!line.text.empty()) {
      const Texture& tex = lineTexture(px, line.text);
      float left = layout.lines.size() == 1 && t.centred ? t.x - tex.w / 2.0f : blockLeft;
      glBindTexture(GL_TEXTURE_2D, tex.id);
      // Whole pixels keep the linear filter from blurring the letters.
      Rect r{std::round(left), std::round(top), static_cast<float>(tex.w), static_cast<float>(tex.h)};
      // Drawn first so the text covers it; its alpha follows the text's, so both fade together.
      quad(Rect{r.x + shadow, r.y + shadow, r.w, r.h}, Color{0, 0, 0, 0.6f * t.color.a}, kUiText, false);
      quad(r, t.color, kUiText, false);
    }
    // Empty lines advance too, which keeps blank lines in the text visible as gaps.
    top += layout.lineHeight;
  }
}

void UiRenderer::draw(const UiFrame& frame) {
  for (const UiFrame::Item& item : frame.items) {
    if (item.isText)
      text(item.text);
    else
      panel(item.panel);
  }
}

}  // namespace kelso::window
