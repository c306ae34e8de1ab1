#include "engine/localization/text_tables.h"

#include "engine/core/ascii_case.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

std::string Field(const TextTable::Record& row, std::string_view field) {
  const auto it = row.find(field);
  return it == row.end() ? std::string() : it->second;
}

}  // namespace

std::optional<std::filesystem::path> TextTables::Library::FileOf(std::string_view stem) const {
  for (const auto& folder : Folders())
    if (auto file = folder / (std::string(stem) + ".json"); std::filesystem::is_regular_file(file)) return file;
  return std::nullopt;
}

Result<TextTableRef> TextTables::Library::Load(const std::string& stem, const std::filesystem::path& file) {
  return ReadTextTable(file, stem);
}

std::string TextTables::RowKey(const TextTable& table) const {
  const auto& localization = engine_.System<Localization>();
  if (table.key == TextTable::Key::LanguageName) return AsciiLower(localization.CurrentLanguage());
  // A language can have several codes ("iw" and "he" are both Hebrew); a table that lacks the current
  // one answers with the row of another code of the same language before its fallback.
  const std::string& code = localization.CurrentLanguageCode();
  if (table.rows.contains(code)) return code;
  for (const Language& language : localization.Languages())
    if (language.name == localization.CurrentLanguage() && table.rows.contains(language.code)) return language.code;
  return code;
}

std::string TextTables::Text(std::string_view stem) const { return Text(stem, ""); }

std::string TextTables::Text(std::string_view stem, std::string_view textKey) const {
  const TextTableRef table = Table(stem);
  return table ? Field(table->RowFor(RowKey(*table)), textKey) : std::string();
}

}  // namespace qe
