// Switches on the shelf scene's layout for the screen: the landscape phone's, or the one for tablets
// and upright screens.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace StageUtils::Shelf {

class ShelfSceneController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfSceneController"};
  static void Describe(qe::Fields<ShelfSceneController>& fields) {
    fields.Field("iphoneLandscapeDesign", &ShelfSceneController::iphoneLandscapeDesign)
        .Field("notIphoneLandscapeDesign", &ShelfSceneController::notIphoneLandscapeDesign);
  }

  qe::Weak<qe::GameObject> iphoneLandscapeDesign;
  qe::Weak<qe::GameObject> notIphoneLandscapeDesign;

 protected:
  void Start() override;
};

}  // namespace StageUtils::Shelf
