// A title text filled from a built-in table of the current language (assets/localization/<table>.json,
// the "en" row when the language has none). Thai gets its own font. The Arabic and Hebrew rows of
// these tables are stored in display order (the Arabic in presentation forms), so the text lays out
// nothing right to left and draws them as stored.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"

namespace Zarvino::stage_utils {

// The table's row for the current language of the current engine.
std::string LocalizedTitle(std::string_view table);
// Sets the text to the table's row, in `fontThai` when the current language is Thai and in
// `fontGeneral` otherwise.
void ShowLocalizedTitle(qe::Text& text, std::string_view table, const std::string& fontGeneral,
                        const std::string& fontThai);

}  // namespace Zarvino::stage_utils
