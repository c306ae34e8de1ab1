// Puts every Sea boat above the screen when the scene starts, so the first round intro brings them in.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountSeaStartSettings : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountSeaStartSettings"};
  static void Describe(qe::Fields<GameSortAmountSeaStartSettings>& fields) {
    fields.Field("slots", &GameSortAmountSeaStartSettings::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;

 protected:
  void Start() override;
};

}  // namespace QuilloryApp::GameSortAmount
