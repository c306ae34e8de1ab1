// Text drawn on the canvas: a font, size, style and alignment, with optional rich-text markup
// (rich_text.h). Shaping and drawing are the renderer's; this is what it draws.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace qe {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  std::string text;
  std::string font;     // font family; empty for the default one
  float fontSize = 36;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  Alignment alignment = Alignment::UpperLeft;
  bool richText = true;
  // Right-to-left scripts (Arabic, Hebrew) run right to left, reordered within the line. Off, every
  // character is drawn left to right in the order it is stored: for texts stored in display order.
  bool layoutRightToLeft = true;

  // The runs to draw: the markup parsed against the current colour, or the text as one run when rich
  // text is off.
  std::vector<TextRun> Runs() const;
};

}  // namespace qe
