/*
 * Switches a small picture model between two looks and two places, and does so by tap. InitPreview
 * dresses the model and leaves it in the corner look; after that OnPointerDown picks MoveToCenter
 * or MoveToCorner, and both pass their targets to Travel, which starts the tweens. isAnimated is
 * the lock between taps, set before the tweens start and cleared by the move's completion
 * callback. isInCorner already names the destination while the move is still running.
 */
#include "games/coloring/game_coloring_image_preview.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/asset_by_name.h"
#include "games/coloring/game_coloring_main_image_prefab.h"
#include "session/game_manager.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::ColoringGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

namespace {

// Used both when the model is first dressed and as the target of the trip back, so the model
// returns to the size it started with.
constexpr float kModelScale = 0.4f;
constexpr float kMoveSeconds = 0.4f;
constexpr float kCentreBackgroundScale = 2.5f;
constexpr float kCornerSide = 3.2f;
constexpr float kCentreSide = 7.8f;
constexpr int kOutlineOrder = 1000;
constexpr int kBackgroundOrder = -10;

void SetOpacity(const qe::Weak<qe::GameObject>& object, float opacity) {
  if (qe::GameObject* o = object.Get()) GameObjectExtension::SetOpacity(*o, opacity, true);
}

void SetChildOrder(qe::GameObject& model, const char* child, int order) {
  if (qe::Transform* found = model.GetTransform().Find(child))
    GameObjectExtension::SetOrderInLayer(found->GetGameObject(), order, false);
}

}  // namespace

// Stored before any move, because Travel changes this transform and MoveToCorner needs the
// original spot.
void GameColoringImagePreview::Start() { initPosition = GetTransform().Position(); }

void GameColoringImagePreview::InitPreview(GameColoringMainImagePrefab& model) {
  mainImage = &model;
  qe::GameObject& object = model.GetGameObject();
  object.GetTransform().SetParent(&GetTransform(), false);
  // Must come before the two calls below, which give "outline" and "bg" their own orders, 1000 and
  // -10.
  GameObjectExtension::SetSortingLayerAndOrderInLayer(object, QuilloryHelpers::SortingLayerNames::Shelf, 0, true);
  SetChildOrder(object, "outline", kOutlineOrder);
  SetChildOrder(object, "bg", kBackgroundOrder);
  GameObjectExtension::SetScale2D(object, kModelScale);
  if (qe::Transform* skeleton = object.GetTransform().Find("skeleton")) skeleton->GetGameObject().SetActive(false);
  model.SetColored(true);
  model.RemoveAllPolygonColliders();
  const std::string name = QuilloryHelpers::GameManager::GetCurrentPackString() + "-coloring-outline-preview";
  if (qe::GameObject* frame = outline.Get())
    if (auto* renderer = frame->GetComponent<qe::SpriteRenderer>())
      if (qe::SpriteRef sprite = AssetByName(name, outlinePreviews)) renderer->sprite = sprite;
  ShowCornerLook();
}

void GameColoringImagePreview::OnPointerDown(const qe::PointerEventData& /*eventData*/) {
  if (isAnimated) return;
  isAnimated = true;
  if (isInCorner)
    MoveToCenter();
  else
    MoveToCorner();
}

void GameColoringImagePreview::MoveToCenter() {
  // The look changes before the outward move but only after the return move, so the full-size look
  // is shown during both trips.
  ShowFullSizeLook();
  isInCorner = false;
  // Travel scales the frame and the model, not this object, so the tap area has to be resized by
  // hand once the move has ended.
  Travel({0, 0, 0}, kCentreBackgroundScale, 1,
         [](GameColoringImagePreview& preview) { preview.SetColliderSize(kCentreSide); });
}

void GameColoringImagePreview::MoveToCorner() {
  isInCorner = true;
  Travel(initPosition, 1, kModelScale, [](GameColoringImagePreview& preview) {
    preview.ShowCornerLook();
    preview.SetColliderSize(kCornerSide);
  });
}

void GameColoringImagePreview::Travel(qe::Vec3 to, float backgroundScale, float modelScale,
                                      void (*arrived)(GameColoringImagePreview&)) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // The callback holds a weak reference, so a preview destroyed in mid-move is left alone. The
  // move alone carries the callback: with the frame or the model missing, their scaling is skipped
  // but taps are still unlocked.
  tweens.Move(GetTransform(), to, kMoveSeconds)
      .SetEase(qe::Ease::OutSine)
      .OnComplete([self = qe::Weak<GameColoringImagePreview>(this), arrived] {
        if (GameColoringImagePreview* preview = self.Get()) {
          preview->isAnimated = false;
          arrived(*preview);
        }
      });
  if (qe::GameObject* frame = bg.Get())
    tweens.Scale(frame->GetTransform(), backgroundScale, kMoveSeconds).SetEase(qe::Ease::OutSine);
  if (GameColoringMainImagePrefab* model = mainImage.Get())
    tweens.Scale(model->GetTransform(), modelScale, kMoveSeconds).SetEase(qe::Ease::OutSine);
}

// The frame and the model each have an outline and a background; here the frame's pair shows and
// the model's is hidden, and ShowFullSizeLook does the reverse.
void GameColoringImagePreview::ShowCornerLook() {
  SetOpacity(outline, 1);
  SetOpacity(bg, 1);
  if (GameColoringMainImagePrefab* model = mainImage.Get()) {
    model->SetBackgroundVisible(false);
    model->SetOutlineVisible(false);
  }
}

void GameColoringImagePreview::ShowFullSizeLook() {
  SetOpacity(outline, 0);
  SetOpacity(bg, 0);
  if (GameColoringMainImagePrefab* model = mainImage.Get()) {
    model->SetBackgroundVisible(true);
    model->SetOutlineVisible(true);
  }
}

void GameColoringImagePreview::SetColliderSize(float side) {
  if (auto* box = GetGameObject().GetComponent<qe::BoxCollider2D>()) box->size = {side, side};
}

}  // namespace QuilloryApp::ColoringGame
