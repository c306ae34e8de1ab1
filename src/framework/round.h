// The items of one round of a game, as edited in the scene.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp {

struct Round {
  std::vector<qe::Weak<qe::GameObject>> items;
};

}  // namespace QuilloryApp
