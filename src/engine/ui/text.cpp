/*
 * Turns a text element's string into runs; empty plain text gives none.
 */
#include "engine/ui/text.h"

namespace qe {

std::vector<TextRun> Text::Runs() const {
  if (richText) return ParseRichText(text, color);
  if (text.empty()) return {};
  return {TextRun{text, color, {}, false, false}};
}

}  // namespace qe
