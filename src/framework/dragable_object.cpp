/*
 * Runs one drag of a puzzle piece: StartDrag saves the piece's sorting and lifts it, Drag makes it
 * trail the finger, and CancelDrag flies it home and puts the saved sorting back. CancelDrag uses
 * the layer and order that StartDrag stored, so StartDrag has to come first. The two distance
 * checks only report how near the piece is to its place and move nothing.
 */
#include "framework/dragable_object.h"

#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/drag_lift.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"

namespace QuilloryApp {

using StageUtils::ScreenUtils;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;

namespace {

constexpr int kDragOrder = 1000;

}  // namespace

void DragableObject::Start() {
  // The markers are made transparent and not removed, since initObject still supplies the pose
  // that CancelDrag returns to.
  for (const auto* marker : {&objectOnScene, &initObject})
    if (qe::GameObject* o = marker->Get()) GameObjectExtension::SetOpacity(*o, 0, true);
}

void DragableObject::StartDrag(qe::Vec3 /*position*/) {
  if (const auto* renderer = GetGameObject().GetComponent<qe::Renderer>()) {
    orderInLayer = renderer->OrderInLayer();
    layerName = std::string(renderer->LayerName());
  }
  GameObjectExtension::SetSortingLayerAndOrderInLayer(GetGameObject(), QuilloryHelpers::SortingLayerNames::Drag,
                                                      kDragOrder, true);
  // A flight home may still be running when the piece is picked up again, and it would pull
  // against the lift.
  GetEngine().System<qe::TweenManager>().Kill(GetTransform());
  DragLift::Lift(GetGameObject(), objectOnScene.Get());
}

void DragableObject::Drag(qe::Vec3 position) { DragLift::Follow(GetGameObject(), position, delta); }

void DragableObject::CancelDrag(qe::Vec3 /*position*/) {
  const qe::GameObject* home = initObject.Get();
  if (!home) return;
  // Ends the move left by the last Drag, which would otherwise compete with the flight for x and
  // y.
  GetEngine().System<qe::TweenManager>().Kill(GetTransform());
  DragLift::ReturnHome(GetGameObject(), *home,
                       [piece = qe::Weak<qe::GameObject>(&GetGameObject()), layer = layerName, order = orderInLayer] {
                         // The piece is held weakly, so nothing happens if it is destroyed in
                         // flight.
                         if (qe::GameObject* landed = piece.Get())
                           GameObjectExtension::SetSortingLayerAndOrderInLayer(*landed, layer, order, true);
                       });
}

// Depth is ignored. A piece that keeps the far-off default endPosition passes neither check at
// ordinary scene coordinates.
float DragableObject::DistanceToEnd() const { return qe::Distance(GetTransform().Position().Xy(), endPosition); }

bool DragableObject::ShouldPutOnMove() const { return DistanceToEnd() < ScreenUtils::GetDistanceToPutOnMove(); }

bool DragableObject::ShouldPutOnRelease() const { return DistanceToEnd() < ScreenUtils::GetDistanceToPutOnRelease(); }

}  // namespace QuilloryApp
