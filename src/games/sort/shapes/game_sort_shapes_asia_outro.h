// The Asian outro: the house's three windows light up one after another (window 0, then 2, then 1),
// each its light and the light's shadow. A window the scene lacks is skipped.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesAsiaOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesAsiaOutro"};
  static void Describe(qe::Fields<GameSortShapesAsiaOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("lights", &GameSortShapesAsiaOutro::lights)
        .Field("lightsShadow", &GameSortShapesAsiaOutro::lightsShadow);
  }

  std::vector<qe::Weak<qe::GameObject>> lights;        // index = window
  std::vector<qe::Weak<qe::GameObject>> lightsShadow;  // index = window

 protected:
  std::vector<qe::GameObject*> Actors() const override;
  void OwnStep() override;

 private:
  void LightWindow(std::size_t window);
};

}  // namespace QuilloryApp::GameSortShapes
