// Rich-text markup: `<color=#RRGGBB>…</color>` (also #RGB, #RGBA, #RRGGBBAA, quoted or not),
// `<link="id">…</link>`, `<b>…</b>` and `<i>…</i>`, nestable. Anything else that looks like a tag,
// including a colour that does not parse, stays in the text as written; a closing tag with nothing
// open is dropped, and a tag left open runs to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qe {

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  Color color;
  std::string link;  // the id of the link around it, empty outside links
  bool bold = false;
  bool italic = false;

  bool operator==(const TextRun&) const = default;
};

// Splits markup into runs in order. Text outside colour tags takes `baseColor`; a tag's colour takes
// the tag's alpha times the base alpha (so fading the text fades its coloured parts too). Adjacent
// stretches of the same style form one run; there are no empty runs.
std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor);

// The text without its markup.
std::string PlainText(const std::vector<TextRun>& runs);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace qe
