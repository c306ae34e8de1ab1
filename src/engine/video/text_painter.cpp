/*
 * Draws a rich text in two passes over its lines. Draw turns the element's transform into a font
 * size in pixels, Split cuts the runs into lines of stretches, and Render supplies a texture for a
 * stretch; lines are measured first because vertical alignment needs the height of the whole
 * block. Open fonts and rendered textures live in two maps stamped with the frame counter.
 * NextFrame advances it and evicts old entries, so pointers from Font and Render must not be kept
 * across it.
 */
#include "engine/video/text_painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/text.h"
#include "engine/video/bidi_order.h"
#include "engine/video/sprite_textures.h"
#include "engine/video/text_scripts.h"
#include "engine/video/textured_quad.h"

namespace qe {

// A stretch of one line in one face, script and colour.
struct TextStretch {
  FontFace face;
  const char* script = nullptr;  // null: only characters every script shares
  bool rightToLeft = false;
  Color color;
  std::string text;
};

namespace {

constexpr std::int64_t kKeepFrames = SpriteTextures::kKeepFrames;

// Colour is checked by Split, not here. A character without a script joins the current one, so
// "a1" is one stretch, while a Cyrillic letter after it opens another. Direction needs no test:
// within one text it follows from the script code.
bool StartsNewStretch(const TextStretch* current, const FontFace& face, Script script) {
  if (!current || !(current->face == face)) return true;
  return script.code && current->script && std::string_view(script.code) != current->script;
}

StretchDirection DirectionOf(const char* script, bool rightToLeft) {
  if (!script) return StretchDirection::Neutral;
  return rightToLeft ? StretchDirection::RightToLeft : StretchDirection::LeftToRight;
}

}  // namespace

// A failed open is stored as a null font, so the file is not opened again on later calls while the
// entry lasts. The map owns the font; callers get a borrowed pointer or null.
TTF_Font* TextPainter::Font(const FontFace& face, int pixels) {
  const FontKey key{face, pixels};
  auto it = open_.find(key);
  if (it == open_.end()) {
    it = open_.emplace(key, OpenFont{FontPtr(TTF_OpenFontIndex(face.file.c_str(), pixels, face.index))}).first;
    if (!it->second.font) ReportOnce("Font file " + face.file, TTF_GetError());
  }
  it->second.lastUsed = frame_;
  return it->second.font.get();
}

void TextPainter::ReportOnce(const std::string& what, const std::string& why) {
  if (reported_.insert(what).second) Log(what + " cannot draw text: " + why);
}

// Gives no lines at all when the family or its font file can't be used, which makes Draw draw
// nothing. Otherwise there is at least one line, and "a\n\nb" gives three with an empty one in the
// middle.
std::vector<std::vector<TextStretch>> TextPainter::Split(const Text& text, int pixels) {
  std::vector<std::vector<TextStretch>> lines(1);
  const bool textBold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
  const bool textItalic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
  for (const TextRun& run : text.Runs()) {
    const bool bold = textBold || run.bold, italic = textItalic || run.italic;
    const std::optional<FontFace> primary = fonts_.Find(text.font, bold, italic);
    if (!primary) {
      ReportOnce("Font family '" + text.font + "'", "fontconfig knows no font");
      return {};
    }
    TTF_Font* primaryFont = Font(*primary, pixels);
    if (!primaryFont) return {};
    for (char32_t c : DecodeUtf8(run.text)) {
      if (c == U'\n') {
        lines.emplace_back();
        continue;
      }
      FontFace face = *primary;
      if (!TTF_GlyphIsProvided32(primaryFont, c))
        if (auto covering = fonts_.FindCovering(c, text.font, bold, italic)) face = *covering;
      Script script = ScriptOf(c);
      script.rightToLeft = script.rightToLeft && text.layoutRightToLeft;
      std::vector<TextStretch>& line = lines.back();
      TextStretch* current = line.empty() || line.back().color != run.color ? nullptr : &line.back();
      if (StartsNewStretch(current, face, script)) {
        line.push_back({face, script.code, script.rightToLeft, run.color, {}});
        current = &line.back();
      } else if (!current->script && script.code) {
        // Leading digits or punctuation take the script of the first character that has one: "12
        // ab" begins without a script and becomes Latn at the "a".
        current->script = script.code;
        current->rightToLeft = script.rightToLeft;
      }
      AppendUtf8(current->text, c);
    }
  }
  return lines;
}

// The key leaves out the colour, so the same words in two colours share a texture. A failure is
// not remembered and is tried again at the next draw.
const TextPainter::Rendered* TextPainter::Render(const TextStretch& stretch, int pixels) {
  const RenderedKey key{stretch.face, pixels, stretch.script ? stretch.script : "", stretch.rightToLeft, stretch.text};
  if (auto it = rendered_.find(key); it != rendered_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(stretch.face, pixels);
  if (!font) return nullptr;
  // Script and direction stay set on the font, which other stretches share, so both are set before
  // each rendering.
  TTF_SetFontScriptName(font, stretch.script ? stretch.script : "Latn");
  TTF_SetFontDirection(font, stretch.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, stretch.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return nullptr;
  ++renders_;
  Rendered rendered{TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface.get())), surface->w, surface->h, frame_};
  if (!rendered.texture) return nullptr;
  return &rendered_.insert_or_assign(key, std::move(rendered)).first->second;
}

void TextPainter::Draw(const Text& text, const ElementFrame& frame, float alpha) {
  if (text.text.empty() || text.fontSize <= 0 || alpha <= 0) return;
  const Affine2 toScreen = frame.canvas->CanvasToScreen() * frame.toCanvas;
  // Pixels per element unit, as the square root of the area scale: a map scaling by 4 and 1 gives
  // 2, so a font size of 10 becomes 20 pixels. The absolute value keeps mirrored maps usable.
  const float perUnit = std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  if (perUnit <= 0) return;
  const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * perUnit)));

  struct Placed {
    const TextStretch* stretch;
    const Rendered* rendered;
    int ascent;
  };
  struct Line {
    std::vector<Placed> pieces;
    int width = 0, ascent = 0, height = 0;
  };
  // Has to outlive `lines`, whose pieces point into it.
  const auto stretches = Split(text, pixels);
  std::vector<Line> lines;
  int blockHeight = 0;
  for (const auto& lineStretches : stretches) {
    Line line;
    // The plain face sets the least ascent and height, so an empty line still takes up a line's
    // space.
    if (const std::optional<FontFace> face = fonts_.Find(text.font, false, false))
      if (TTF_Font* font = Font(*face, pixels)) {
        line.ascent = TTF_FontAscent(font);
        line.height = TTF_FontLineSkip(font);
      }
    std::vector<StretchDirection> directions;
    for (const TextStretch& s : lineStretches) directions.push_back(DirectionOf(s.script, s.rightToLeft));
    for (std::size_t index : VisualOrder(directions)) {
      const TextStretch& s = lineStretches[index];
      const Rendered* rendered = Render(s, pixels);
      TTF_Font* font = Font(s.face, pixels);
      if (!rendered || !font) continue;
      const int ascent = TTF_FontAscent(font);
      line.pieces.push_back({&s, rendered, ascent});
      line.width += rendered->width;
      line.ascent = std::max(line.ascent, ascent);
      line.height = std::max(line.height, rendered->height);
    }
    blockHeight += line.height;
    lines.push_back(std::move(line));
  }

  // Laid out in element units (y up) from the rectangle's top edge.
  const Rect& area = frame.local;
  const float across = HorizontalFraction(text.alignment), downwards = VerticalFractionFromTop(text.alignment);
  // With a height of 100, a block of 40 and a fraction of 0.5 the block starts 30 below the top
  // edge. A block taller than the area makes the difference negative and sticks out.
  float top = area.y + area.height - (area.height - static_cast<float>(blockHeight) / perUnit) * downwards;
  for (const Line& line : lines) {
    float x = area.x + (area.width - static_cast<float>(line.width) / perUnit) * across;
    for (const Placed& piece : line.pieces) {
      const float width = static_cast<float>(piece.rendered->width) / perUnit;
      const float height = static_cast<float>(piece.rendered->height) / perUnit;
      // Lowers a piece with a smaller ascent onto the common baseline: 15 against the line's 20
      // puts it 5 pixels down.
      const float pieceTop = top - static_cast<float>(line.ascent - piece.ascent) / perUnit;
      const Color tint = piece.stretch->color.WithAlpha(piece.stretch->color.a * alpha);
      DrawQuad(renderer_, piece.rendered->texture.get(), nullptr, toScreen, {x, pieceTop - height, width, height},
               tint);
      x += width;
    }
    top -= static_cast<float>(line.height) / perUnit;
  }
}

void TextPainter::NextFrame() {
  ++frame_;
  auto stale = [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; };
  std::erase_if(rendered_, stale);
  std::erase_if(open_, stale);
}

}  // namespace qe
