// The data asset "BundlesController": which content bundle the downloading intro fetches. It is
// kept as a prefab of that name whose root carries this component, read by the strict document
// reader like every other document.
#pragma once

#include <optional>
#include <string>

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

class BundlesController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BundlesController"};
  static constexpr const char* kAssetName = "BundlesController";
  static void Describe(qe::Fields<BundlesController>& fields) {
    fields.Field("scenesAsSeperateBundles", &BundlesController::scenesAsSeperateBundles)
        .Field("productName", &BundlesController::productName);
  }

  bool scenesAsSeperateBundles = true;  // not read at run time
  std::string productName;              // the name of the content bundle

  // The `productName` of the asset, or nothing (logged) when the asset is missing or refused.
  static std::optional<std::string> LoadProductName(qe::Engine& engine);
};
