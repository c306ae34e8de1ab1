// Draws interface texts with SDL_ttf (HarfBuzz shaping). Each rich-text run is split into stretches
// of one font and one writing system: the text's font draws what it has glyphs for, and fontconfig
// names a font for each character it lacks. Stretches are shaped with their script and direction
// and laid out line by line ("\n" breaks a line) on a common baseline, the block placed in the
// element's rectangle by the text's alignment. Rendered stretches are kept as white textures
// (tinted when drawn) while they are in use. A family with no font at all, or a font file that does
// not open, draws nothing and is reported once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/video/font_finder.h"
#include "engine/video/sdl_handles.h"

namespace qe {

class Text;
struct ElementFrame;
struct TextStretch;

class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the text in its element's frame, its colours' alpha multiplied by `alpha`.
  void Draw(const Text& text, const ElementFrame& frame, float alpha);
  // Starts a frame: drops the stretches not drawn, and the fonts not used, for a while.
  void NextFrame();
  // Stretches rendered by SDL_ttf so far (cached ones not counted).
  int Renders() const { return renders_; }

 private:
  struct Rendered {
    TexturePtr texture;
    int width = 0, height = 0;
    std::int64_t lastUsed = 0;
  };
  using FontKey = std::tuple<FontFace, int>;
  using RenderedKey = std::tuple<FontFace, int, std::string, bool, std::string>;  // face, pixels, script, rtl, text

  TTF_Font* Font(const FontFace& face, int pixels);
  void ReportOnce(const std::string& what, const std::string& why);
  std::vector<std::vector<TextStretch>> Split(const Text& text, int pixels);
  const Rendered* Render(const TextStretch& stretch, int pixels);

  SDL_Renderer* renderer_;
  FontFinder fonts_;
  struct OpenFont {
    FontPtr font;
    std::int64_t lastUsed = 0;
  };
  std::map<FontKey, OpenFont> open_;
  std::map<RenderedKey, Rendered> rendered_;
  std::set<std::string> reported_;
  std::int64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace qe
