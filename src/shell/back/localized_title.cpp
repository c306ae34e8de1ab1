#include "shell/back/localized_title.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"

namespace Zarvino::stage_utils {

namespace {

bool IsThai(std::string language) {
  std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
  return language == "thai";
}

}  // namespace

std::string LocalizedTitle(std::string_view table) {
  return qe::Engine::Current().System<qe::TextTables>().Text(table);
}

void ShowLocalizedTitle(qe::Text& text, std::string_view table, const std::string& fontGeneral,
                        const std::string& fontThai) {
  const bool thai = IsThai(text.GetEngine().System<qe::Localization>().CurrentLanguage());
  text.font = thai ? fontThai : fontGeneral;
  text.layoutRightToLeft = false;
  text.text = LocalizedTitle(table);
}

}  // namespace Zarvino::stage_utils
