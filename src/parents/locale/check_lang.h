// Writes the current language's code into the text of its object when it starts.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class CheckLang : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"CheckLang"};

 protected:
  void Start() override;
};
