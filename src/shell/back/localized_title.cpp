/*
 * Keeps a title's string and font in step with the current language. Start fills the text and
 * registers a listener that calls Show again on each change; OnDestroy removes it.
 */
#include "shell/back/localized_title.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Zarvino::stage_utils {

namespace {

// Works on its own lowercased copy, so case is ignored. The lambda takes unsigned char because
// std::tolower is undefined for negative values.
bool IsThai(std::string language) {
  std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
  return language == "thai";
}

}  // namespace

std::string LocalizedTitle(std::string_view table) {
  return qe::Engine::Current().System<qe::TextTables>().Text(table);
}

void LocalizedTitleText::Start() {
  Show();
  // The listener holds a weak reference, so a call after the title is gone does nothing.
  languageListener_ =
      GetEngine().System<qe::Localization>().onLanguageChanged.Add([self = qe::Weak<LocalizedTitleText>(this)] {
        if (LocalizedTitleText* title = self.Get()) title->Show();
      });
}

void LocalizedTitleText::OnDestroy() {
  if (auto* localization = GetEngine().FindSystem<qe::Localization>())
    localization->onLanguageChanged.Remove(languageListener_);
}

void LocalizedTitleText::Show() {
  auto* text = GetGameObject().GetComponent<qe::Text>();
  if (!text) return;
  // Chosen again on each call, since a change of language may lead into or out of Thai.
  text->font = IsThai(GetEngine().System<qe::Localization>().CurrentLanguage()) ? fontThai : fontGeneral;
  text->layoutRightToLeft = false;
  text->text = GetEngine().System<qe::TextTables>().Text(table_);
}

}  // namespace Zarvino::stage_utils
