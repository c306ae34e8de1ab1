/*
 * Reads the notification texts from one text table, either copied whole into nested maps or looked
 * up one at a time. Both ways ask the engine for the table on each call and keep nothing between
 * calls, and a missing table gives an empty result.
 */
#include "parents/locale/notification_localized_texts.h"

#include "engine/core/ascii_case.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"

namespace {

constexpr const char* kTable = "notification-texts";

}  // namespace

std::map<std::string, NotificationLocalizedTexts::Texts, std::less<>> NotificationLocalizedTexts::ByLanguage() {
  std::map<std::string, Texts, std::less<>> texts;
  if (const qe::TextTableRef table = qe::Engine::Current().System<qe::TextTables>().Table(kTable))
    for (const auto& [language, record] : table->rows) texts.emplace(language, Texts(record.begin(), record.end()));
  return texts;
}

std::string NotificationLocalizedTexts::Text(std::string_view nameOfText, std::string_view language) {
  qe::Engine& engine = qe::Engine::Current();
  const qe::TextTableRef table = engine.System<qe::TextTables>().Table(kTable);
  if (!table) return {};
  const std::string name =
      qe::AsciiLower(language.empty() ? engine.System<qe::Localization>().CurrentLanguage() : language);
  // The language's own row comes first, then the table's fallback row. An empty text counts as
  // absent, so it doesn't hide the fallback's.
  for (const std::string& row : {name, table->fallback}) {
    const auto& record = table->RowFor(row);
    if (const auto text = record.find(nameOfText); text != record.end() && !text->second.empty()) return text->second;
  }
  return {};
}
