// The math gate's instruction in the current language (table "parental-gate-title").
#pragma once

#include <string>

#include "engine/document/component_registry.h"
#include "shell/back/localized_title.h"

namespace ParentalGateMathUtils {

class ParetalGateTitle : public Zarvino::stage_utils::LocalizedTitleText {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParetalGateTitle"};
  static void Describe(qe::Fields<ParetalGateTitle>& fields) { fields.Base<LocalizedTitleText>(); }

  static constexpr const char* kTable = "parental-gate-title";

  ParetalGateTitle() : LocalizedTitleText(kTable) {}

  // The instruction for the current language, or the English one.
  static std::string GetDefaultLanguageQuitTitle() { return Zarvino::stage_utils::LocalizedTitle(kTable); }
};

}  // namespace ParentalGateMathUtils
