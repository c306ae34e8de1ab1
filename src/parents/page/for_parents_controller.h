// Chooses the parents' page's layout once, when the page wakes: the wide one
// (`CanvasHorizontalIpad`) on a tablet-shaped screen in either orientation and on any landscape
// screen, the tall one (`CanvasVerticalIphone`) on a phone held upright. The other root stays off,
// so nothing of it wakes or starts. The chosen root's canvas then fits its reference size into the
// screen: matched on the height where the screen is wider than the reference, on the width where
// it is narrower, so the layout's whole design is on every screen.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ForParentsController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ForParentsController"};
  static void Describe(qe::Fields<ForParentsController>& fields) {
    fields.Field("CanvasVerticalIphone", &ForParentsController::CanvasVerticalIphone)
        .Field("CanvasHorizontalIpad", &ForParentsController::CanvasHorizontalIpad);
  }

  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives them
  qe::Weak<qe::GameObject> CanvasVerticalIphone;
  qe::Weak<qe::GameObject> CanvasHorizontalIpad;
  // NOLINTEND(readability-identifier-naming)

  // Whether the current screen takes the wide layout.
  static bool UsesWideLayout();

 protected:
  void Awake() override;
};
