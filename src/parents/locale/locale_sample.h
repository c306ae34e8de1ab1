// A sample of the built-in localized pictures: a press stores a language code as the chosen one,
// logs the localized path of "parental_gate_title" and shows that picture in `tempImage`.
#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class LocaleSample : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"LocaleSample"};
  static void Describe(qe::Fields<LocaleSample>& fields) { fields.Field("tempImage", &LocaleSample::tempImage); }

  static constexpr const char* kSampleResource = "parental_gate_title";

  qe::Weak<qe::Image> tempImage;

  void OnButtonPressed(std::string_view code);
};
