/*
 * Wraps text greedily at spaces, drops the lines past the limit and joins the rest with newlines.
 * Lengths are counted in characters, not bytes, so accented text is not cut early.
 */
#include "shelf/shelf_text_fit.h"

#include <algorithm>
#include <vector>

namespace StageUtils::Shelf {
namespace {

// Characters of UTF-8 text (its bytes that don't continue a character).
std::size_t Glyphs(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The longest start of `text` of at most `glyphs` characters, cut between characters.
std::string_view Head(std::string_view text, std::size_t glyphs) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count moves only on a character's first byte, so the cut falls just before character
    // `glyphs` + 1.
    if ((text[i] & 0xC0) != 0x80 && seen++ == glyphs) return text.substr(0, i);
  }
  return text;
}

}  // namespace

std::string FitText(std::string_view text, float width, float fontSize, int maxLines) {
  // Width 200 at font size 20 gives 200 / (20 * 0.5) = 20 characters; a very narrow box still gets
  // 1.
  const auto perLine = static_cast<std::size_t>(std::max(1.0f, width / (fontSize * kAverageGlyphWidth)));
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    std::string& line = lines.back();
    // The 1 is the joining space. A word longer than a line starts its own line and stays whole
    // here.
    if (!line.empty() && Glyphs(line) + 1 + Glyphs(word) > perLine) {
      lines.emplace_back(word);
    } else {
      line += (line.empty() ? "" : " ") + std::string(word);
    }
    start = end + 1;
  }
  const bool cut = lines.size() > static_cast<std::size_t>(std::max(1, maxLines));
  if (cut) lines.resize(static_cast<std::size_t>(std::max(1, maxLines)));
  std::string& last = lines.back();
  // One character is given up to make room for the ellipsis.
  if (cut || Glyphs(last) > perLine) last = std::string(Head(last, perLine > 1 ? perLine - 1 : 0)) + "\u2026";
  std::string fitted;
  for (const std::string& line : lines) fitted += (fitted.empty() ? "" : "\n") + line;
  return fitted;
}

}  // namespace StageUtils::Shelf
