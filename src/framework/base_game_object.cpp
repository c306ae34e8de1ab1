/*
 * Registers the document fields where the controller's type is complete, as the weak reference to
 * it needs.
 */
#include "framework/base_game_object.h"

#include "framework/base_game_controller.h"

namespace QuilloryApp {

void BaseGameObject::Describe(qe::Fields<BaseGameObject>& fields) {
  fields.Field("identifier", &BaseGameObject::identifier).Field("gameController", &BaseGameObject::gameController);
}

}  // namespace QuilloryApp
