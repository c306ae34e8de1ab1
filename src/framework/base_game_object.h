// The base of the items and slots of a game: the kind of the object and the scene's controller.
#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace QuilloryApp {

class BaseGameController;

class BaseGameObject : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseGameObject", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<BaseGameObject>& fields);  // beside the controller's definition

  std::string identifier;  // the kind of the object, read by the biome slots
  qe::Weak<BaseGameController> gameController;
};

}  // namespace QuilloryApp
