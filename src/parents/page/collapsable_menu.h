// A fold-out entry of the help centre: a press on its header (the button of its own object) plays
// the click and shows or folds the answer, with the arrow that says which. It starts folded.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class CollapsableMenu : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"CollapsableMenu"};
  static void Describe(qe::Fields<CollapsableMenu>& fields) {
    fields.Field("colapsableText", &CollapsableMenu::colapsableText)
        .Field("arrowTextShown", &CollapsableMenu::arrowTextShown)
        .Field("arrowTextHidden", &CollapsableMenu::arrowTextHidden);
  }

  static constexpr const char* kClickResource = "sounds/click";

  qe::Weak<qe::GameObject> colapsableText;  // the answer
  qe::Weak<qe::GameObject> arrowTextShown;
  qe::Weak<qe::GameObject> arrowTextHidden;
  qe::AudioClipRef clickSound;
  qe::Weak<qe::AudioSource> audioSource;

  void OnCollapsableMenuPressed();

 protected:
  void Start() override;

 private:
  void ShowArrows(bool shown);
};
