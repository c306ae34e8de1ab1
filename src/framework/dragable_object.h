// The draggable piece of the puzzle game: lifted and dragged like a sorting item, but it plays no
// sound, sets no tag and knows its place as a world point (`endPosition`).
#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_game_object.h"

namespace QuilloryApp {

class DragableObject : public BaseGameObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"DragableObject"};
  static void Describe(qe::Fields<DragableObject>& fields) {
    fields.Base<BaseGameObject>()
        .Field("objectOnScene", &DragableObject::objectOnScene)
        .Field("initObject", &DragableObject::initObject)
        .Field("endPosition", &DragableObject::endPosition)
        .Field("delta", &DragableObject::delta);
  }

  qe::Weak<qe::GameObject> objectOnScene;
  qe::Weak<qe::GameObject> initObject;
  qe::Vec2 endPosition{-100000, -10000};
  qe::Vec3 delta{};
  int orderInLayer = 0;
  std::string layerName;

  void StartDrag(qe::Vec3 position);
  void Drag(qe::Vec3 position);
  // Flies back to `initObject` (nothing without one) and restores the saved layer and order.
  void CancelDrag(qe::Vec3 position);
  // Within 0.5 (x and y) of `endPosition`.
  bool ShouldPutOnMove() const;
  // Within 1.4 of `endPosition`.
  bool ShouldPutOnRelease() const;

 protected:
  void Start() override;

 private:
  float DistanceToEnd() const;
};

}  // namespace QuilloryApp
