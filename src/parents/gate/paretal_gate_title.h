// The math gate's instruction, in the current language (table "parental-gate-title"), on the text
// of its own object.
#pragma once

#include <string>

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace ParentalGateMathUtils {

class ParetalGateTitle : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParetalGateTitle"};
  static void Describe(qe::Fields<ParetalGateTitle>& fields) {
    fields.Field("fontGeneral", &ParetalGateTitle::fontGeneral).Field("fontThai", &ParetalGateTitle::fontThai);
  }

  static constexpr const char* kTable = "parental-gate-title";

  std::string fontGeneral;  // font families
  std::string fontThai;

  // The instruction for the current language, or the English one.
  static std::string GetDefaultLanguageQuitTitle();

 protected:
  void Start() override;
};

}  // namespace ParentalGateMathUtils
