// Marks, in the start-up scene, that the next main menu is entered from the intro: the preference
// "comingFromIntro" = 1, which the menu reads (and resets) to wait a little longer before its first
// voice.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class FirstLaunch : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"FirstLaunch"};
  static constexpr const char* kComingFromIntroKey = "comingFromIntro";

 protected:
  void Start() override;
};
