// The quit confirmation's question in the current language (table "quit-game-title").
#pragma once

#include <string>

#include "engine/document/component_registry.h"
#include "shell/back/localized_title.h"

namespace Zarvino::stage_utils::QuitGameTitle {

class QuitGameTitle : public LocalizedTitleText {
 public:
  static constexpr qe::DocumentType kDocumentType{"QuitGameTitle"};
  static void Describe(qe::Fields<QuitGameTitle>& fields) { fields.Base<LocalizedTitleText>(); }

  static constexpr const char* kTable = "quit-game-title";

  QuitGameTitle() : LocalizedTitleText(kTable) {}

  // The question for the current language, or the English one.
  static std::string GetDefaultLanguageQuitTitle() { return LocalizedTitle(kTable); }
};

}  // namespace Zarvino::stage_utils::QuitGameTitle
