/*
 * Builds the rating prompt's texts from one table per text, with marks in the title and
 * description filled in afterwards. They share the language code kept in `code_`, so one prompt
 * can't mix languages if the setting changes between calls.
 */
#include "parents/locale/rate_us_localization.h"

#include <string_view>

#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"

namespace {

// The row of the taken code in a table of plain texts, else its fallback row.
std::string Row(const char* table) {
  const qe::TextTableRef texts = qe::Engine::Current().System<qe::TextTables>().Table(table);
  if (!texts) return {};
  const auto& record = texts->RowFor(RateUsLocalization::currentLanguageShortCode());
  const auto text = record.find("");
  return text == record.end() ? std::string() : text->second;
}

std::string ReplaceAll(std::string text, char mark, std::string_view with) {
  // The search resumes behind the inserted text, so a mark inside the replacement is left alone
  // and the loop ends: "Rate #!" with "A#B" becomes "Rate A#B!" and goes on at index 8.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, 1, with);
  return text;
}

}  // namespace

std::optional<std::string> RateUsLocalization::code_;

// The reference points into `code_`, so don't hold it across ForgetLanguage.
const std::string& RateUsLocalization::currentLanguageShortCode() {
  if (!code_) code_ = qe::Engine::Current().System<qe::Localization>().CurrentLanguageCode();
  return *code_;
}

void RateUsLocalization::ForgetLanguage() { code_.reset(); }

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
  return ReplaceAll(Row("rate-us-title"), '#', Row("app-name"));
}

std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
  return ReplaceAll(Row("rate-us-description"), '$', "Amazon");
}

std::string RateUsLocalization::GetDefaultLanguageRateUsNow() { return Row("rate-us-now"); }

std::string RateUsLocalization::GetDefaultLanguageRateUsLater() { return Row("rate-us-later"); }
