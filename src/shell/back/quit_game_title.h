// The quit confirmation's question, in the current language (table "quit-game-title"), on the text
// of its own object.
#pragma once

#include <string>

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace Zarvino::stage_utils::QuitGameTitle {

class QuitGameTitle : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"QuitGameTitle"};
  static void Describe(qe::Fields<QuitGameTitle>& fields) {
    fields.Field("fontGeneral", &QuitGameTitle::fontGeneral).Field("fontThai", &QuitGameTitle::fontThai);
  }

  static constexpr const char* kTable = "quit-game-title";

  std::string fontGeneral;  // font families
  std::string fontThai;

  // The question for the current language, or the English one.
  static std::string GetDefaultLanguageQuitTitle();

 protected:
  void Start() override;
};

}  // namespace Zarvino::stage_utils::QuitGameTitle
