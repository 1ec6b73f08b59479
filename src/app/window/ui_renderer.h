#pragma once
// Screen-space drawing: panels with a drawn outline shape, and text through SDL2_ttf turned
// into textures (cached per line and size while they stay on screen).
#include <map>
#include <string>
#include <vector>

#include "app/window/fonts.h"
#include "app/window/gl_shader.h"
#include "app/window/meshes.h"
#include "app/window/text_layout.h"
#include "app/window/widget_layout.h"
#include "platform/services.h"

namespace kelso::window {

class UiRenderer {
 public:
  UiRenderer(const MeshSet& meshes, FontCache& fonts);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Starts a frame of the given size, with panel glyphs in `lang`; drops text textures unused
  // for a while.
  void begin(int width, int height, Language lang);
  void panel(const PanelItem& p);
  void fill(const Rect& r, const Color& c) { panel(PanelItem{r, c, PanelShape::Rect, "", false}); }
  void text(const TextItem& t);
  void draw(const UiFrame& frame);
  void end();

  FontCache& fonts() { return fonts_; }
  // Every text drawn since begin(), in drawing order (for the tests of what a player reads).
  const std::vector<std::string>& textsDrawn() const { return drawn_; }

 private:
  struct Texture {
    GLuint id = 0;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  // Where a pass program's uniforms are.
  struct PassUniforms {
    explicit PassUniforms(const GlProgram& program);
    GLint screen, rect, color, grey, scale, tex;
  };
  const Texture& lineTexture(int px, const std::string& line);
  // A quad of one of the passes (a panel's shape, or kUiText), switching program when needed.
  void quad(const Rect& r, const Color& c, int pass, bool greyed);

  const MeshSet& meshes_;
  FontCache& fonts_;
  ProgramVariants<PassUniforms> passes_;  // by panel shape, then kUiText
  int width_ = 0, height_ = 0;
  uint64_t frame_ = 0;
  std::map<std::string, Texture> textures_;
  Language language_ = Language::English;
  std::vector<std::string> drawn_;
};

}  // namespace kelso::window
