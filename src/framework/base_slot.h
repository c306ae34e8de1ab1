// A drop target. Each biome game overrides InstallItem with its placing animation; an override must
// tag the item "installed" and, when its animation is over, call `gameController->ItemInstalled`, or
// the round never ends.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_game_object.h"

namespace QuilloryApp {

class BaseSlot : public BaseGameObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseSlot"};
  static void Describe(qe::Fields<BaseSlot>& fields) { fields.Base<BaseGameObject>(); }

  // Default: logs "BaseSlot item installed".
  virtual void InstallItem(qe::GameObject& item);
};

}  // namespace QuilloryApp
