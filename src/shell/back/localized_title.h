// A title text filled from a built-in table in the current language (assets/localization/<table>.json,
// the "en" row when the language has none), on the text of its own object: when it starts and again
// after every change of language (the gate that shows one lives across scenes, and the parents'
// page changes the language). Thai gets `fontThai`, every other language `fontGeneral` (font
// families). The Arabic and Hebrew rows of these tables are stored in display order (the Arabic in
// presentation forms), so the text lays out nothing right to left and draws them as stored.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace Zarvino::stage_utils {

// The table's row for the current language of the current engine.
std::string LocalizedTitle(std::string_view table);

class LocalizedTitleText : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"LocalizedTitleText", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<LocalizedTitleText>& fields) {
    fields.Field("fontGeneral", &LocalizedTitleText::fontGeneral).Field("fontThai", &LocalizedTitleText::fontThai);
  }

  std::string fontGeneral;
  std::string fontThai;

 protected:
  explicit LocalizedTitleText(const char* table) : table_(table) {}
  void Start() override;
  void OnDestroy() override;

 private:
  void Show();

  const char* table_;
  qe::Event<>::Id languageListener_ = 0;
};

}  // namespace Zarvino::stage_utils
