// The localization's list of languages as the game ships it (assets/localization/languages.json):
// "rows" is a list of {"code", "name"} in display order.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "engine/localization/language.h"

namespace qe {

// The languages in file order, or the message that names the file and the bad row.
Result<std::vector<Language>> ReadLanguageList(const std::filesystem::path& path);

}  // namespace qe
