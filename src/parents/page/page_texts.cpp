/*
 * Looks up the page's words in a text table and writes them into the Text on the same object as a
 * ParentsPageText. Start stores the scene's alignment, fills the text once and subscribes to
 * language changes; each change runs Refresh again, and OnDestroy removes the subscription.
 */
#include "parents/page/page_texts.h"

#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace {

// The same row with the column mirrored: UpperLeft ↔ UpperRight, and so on.
qe::Alignment Mirrored(qe::Alignment alignment) {
  // Relies on three columns per row in the enum's numbering: 5 is row 1, column 2 and becomes 3,
  // which is row 1, column 0. The middle column stays as it is.
  const int row = static_cast<int>(alignment) / 3;
  const int column = static_cast<int>(alignment) % 3;
  return static_cast<qe::Alignment>(row * 3 + (2 - column));
}

}  // namespace

std::string PageText(std::string_view key) {
  qe::Engine& engine = qe::Engine::Current();
  const qe::TextTableRef table = engine.System<qe::TextTables>().Table(kParentsPageTable);
  if (!table) return {};
  for (const std::string& row : {engine.System<qe::Localization>().CurrentLanguageCode(), table->fallback}) {
    const auto& record = table->RowFor(row);
    // An empty text counts as missing, so the fallback row is tried for it as well.
    if (const auto text = record.find(key); text != record.end() && !text->second.empty()) return text->second;
  }
  return {};
}

bool IsRightToLeftLanguage() {
  const std::string& code = qe::Engine::Current().System<qe::Localization>().CurrentLanguageCode();
  // "iw" is the older code for Hebrew.
  return code == "ar" || code == "he" || code == "iw";
}

void ParentsPageText::Start() {
  // Must be read before the first Refresh, which overwrites the alignment. Refresh mirrors this
  // stored value and not the current one, so repeated language changes don't flip the text back
  // and forth.
  if (const auto* text = GetGameObject().GetComponent<qe::Text>()) designed_ = text->alignment;
  Refresh();
  languageListener_ =
      GetEngine().System<qe::Localization>().onLanguageChanged.Add([self = qe::Weak<ParentsPageText>(this)] {
        if (ParentsPageText* text = self.Get()) text->Refresh();
      });
}

void ParentsPageText::OnDestroy() {
  if (auto* localization = GetEngine().FindSystem<qe::Localization>())
    localization->onLanguageChanged.Remove(languageListener_);
}

void ParentsPageText::Refresh() {
  auto* text = GetGameObject().GetComponent<qe::Text>();
  if (!text) return;
  text->text = link.empty() ? PageText(term) : "<link=\"" + link + "\">" + PageText(term) + "</link>";
  text->alignment = IsRightToLeftLanguage() ? Mirrored(designed_) : designed_;
}
