// The clear-content button: deletes the downloaded content of the data folder (the bundle cache, its
// checksum list and the shelf's cache; downloaded_content.h) and nothing else, so the grown-up's
// settings and progress stay. It presses itself when the button on its object is clicked.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class ClearCache : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ClearCache"};

  void OnButtonClicked();

 protected:
  void Start() override;
};
