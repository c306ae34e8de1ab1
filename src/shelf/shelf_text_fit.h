// Breaks a card's text into lines that fit its box. The catalogue's texts come as one line each and
// the canvas draws a text's lines as given, so the card breaks them itself: at spaces, by an
// average glyph width of the card's font, and with "…" when they run past the last line.
#pragma once

#include <string>
#include <string_view>

namespace StageUtils::Shelf {

// The share of the font size an average glyph of the card fonts takes.
inline constexpr float kAverageGlyphWidth = 0.5f;

std::string FitText(std::string_view text, float width, float fontSize, int maxLines);

}  // namespace StageUtils::Shelf
