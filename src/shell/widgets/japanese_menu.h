// The wild-west title drawn for Japanese is wider than the others: on a device whose language is
// Japanese, an image showing "title-wild-west(ja)" takes 1000 × 200 interface units when it starts.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class JapaneseMenu : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"JapaneseMenu"};
  static constexpr const char* kJapaneseTitle = "title-wild-west(ja)";
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 200;

 protected:
  void Start() override;
};
