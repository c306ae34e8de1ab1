// Shows a translated picture on the object's Image: the sprite named term + "(" + code + ")" for the
// current language's code when the sprite library has it ("title(ja)"), else the sprite named term.
// It chooses when it wakes and again after every change of the current language, until destroyed.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qe {

class Localization;

class Localize : public Component {
 public:
  std::string term;  // the sprite name of the untranslated picture

  // Shows the picture of the current language now (after `term` was changed in code).
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Localization* localization_ = nullptr;
  Event<>::Id listener_ = 0;
};

}  // namespace qe
