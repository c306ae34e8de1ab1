// An animated pop-up: when it starts, each animation of `skeletonAnimations` loops on its own track
// of `popUpSkeletonGraphics` (the first on track 0, the next on track 1, ...).
#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_graphic.h"

class PopUpAnimations : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"PopUpAnimations"};
  static void Describe(qe::Fields<PopUpAnimations>& fields) {
    fields.Field("popUpSkeletonGraphics", &PopUpAnimations::popUpSkeletonGraphics)
        .Field("skeletonAnimations", &PopUpAnimations::skeletonAnimations);
  }

  qe::Weak<qe::SkeletonGraphic> popUpSkeletonGraphics;
  std::vector<std::string> skeletonAnimations;  // animation names

 protected:
  void Start() override;
};
