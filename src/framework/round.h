// The items of one round of a game, as edited in the scene.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp {

struct Round {
  static constexpr qe::DocumentType kDocumentType{"Round"};
  static void Describe(qe::Fields<Round>& fields) { fields.Field("items", &Round::items); }

  std::vector<qe::Weak<qe::GameObject>> items;
};

}  // namespace QuilloryApp
