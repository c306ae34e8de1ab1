// The size of an SVG picture in user units, read from its root element.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace qe {

// From the root <svg> element: its width and height (plain numbers or px, pt, pc, mm, cm, in, at
// 96 user units per inch); a missing or relative one (%, em) is taken from the viewBox's aspect; with
// neither, the viewBox's own size. Null when the document has no usable size.
std::optional<Vec2> SvgSize(std::string_view document);

// Whether the document ends with the root's closing tag (`</svg>`, or a prefixed `</x:svg>`), blanks
// after it allowed, or is a lone root closed in its own tag (`<svg .../>`): false for a file cut
// short, which the rasteriser would draw in part, silently.
bool EndsWithSvgClosingTag(std::string_view document);

}  // namespace qe
