// A scene animation that drives the shelf component on the controller's `shelf` object.
#pragma once

#include "framework/base_game_controller.h"
#include "framework/base_scene_animation.h"
#include "framework/shelf/base_shelf.h"

namespace QuilloryApp {

class ShelfSceneAnimation : public BaseSceneAnimation {
 protected:
  // The controller's shelf as an S, or null.
  template <class S>
  S* FindShelf() const {
    const BaseGameController* controller = gameController.Get();
    return controller ? dynamic_cast<S*>(controller->GetShelf()) : nullptr;
  }
};

}  // namespace QuilloryApp
