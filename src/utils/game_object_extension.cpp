/*
 * Applies one change to the components an object carries, and does nothing for kinds it lacks. The
 * colour, opacity and sorting setters pass a small lambda to a shared visitor, which handles the
 * object itself and, on request, its descendants; the combined setters just call the single ones
 * in turn. Scale, size and position setters act on the object alone, and their shorter forms fill
 * in the missing values from its current state before calling the full form.
 */
#include "utils/game_object_extension.h"

#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "utils/components_below.h"
#include "utils/screen_utils.h"
#include "utils/skeleton_drawables.h"

namespace StageUtils::CustomGameObjectExtension {

// The whole colour is replaced, alpha included, so an opacity set earlier is lost on the drawables
// reached here.
void GameObjectExtension::SetColor(qe::GameObject& obj, qe::Color color, bool recursively) {
  SetImageColor(obj, color, recursively);
  SetSpriteRendererColor(obj, color, recursively);
  SetSkeletonGraphicColor(obj, color, recursively);
}

void GameObjectExtension::SetImageColor(qe::GameObject& obj, qe::Color color, bool recursively) {
  // Without `recursively` only the one image that GetComponent returns is changed.
  ForEachComponent<qe::Image>(obj, recursively, [color](qe::Image& image) { image.color = color; });
}

void GameObjectExtension::SetSpriteRendererColor(qe::GameObject& obj, qe::Color color, bool recursively) {
  ForEachComponent<qe::SpriteRenderer>(obj, recursively,
                                       [color](qe::SpriteRenderer& renderer) { renderer.color = color; });
}

void GameObjectExtension::SetSkeletonGraphicColor(qe::GameObject& obj, qe::Color color, bool recursively) {
  ChangeSkeletonGraphicColors(obj, recursively, [color](qe::Color& skeletonColor) { skeletonColor = color; });
}

void GameObjectExtension::SetOpacity(qe::GameObject& obj, float opacity, bool recursively) {
  SetImageOpacity(obj, opacity, recursively);
  SetSpriteRendererOpacity(obj, opacity, recursively);
  SetSkeletonGraphicOpacity(obj, opacity, recursively);
  // This fourth kind has no counterpart in SetColor, so fading an object reaches scene skeletons
  // that colouring it leaves alone.
  SetSkeletonAnimationOpacity(obj, opacity, recursively);
}

void GameObjectExtension::SetImageOpacity(qe::GameObject& obj, float opacity, bool recursively) {
  ForEachComponent<qe::Image>(obj, recursively, [opacity](qe::Image& image) { image.color.a = opacity; });
}

void GameObjectExtension::SetSpriteRendererOpacity(qe::GameObject& obj, float opacity, bool recursively) {
  ForEachComponent<qe::SpriteRenderer>(obj, recursively,
                                       [opacity](qe::SpriteRenderer& renderer) { renderer.color.a = opacity; });
}

void GameObjectExtension::SetSkeletonGraphicOpacity(qe::GameObject& obj, float opacity, bool recursively) {
  ChangeSkeletonGraphicColors(obj, recursively, [opacity](qe::Color& color) { color.a = opacity; });
}

void GameObjectExtension::SetSkeletonAnimationOpacity(qe::GameObject& obj, float opacity, bool recursively) {
  ChangeSkeletonAnimationAlphas(obj, recursively, [opacity](float& alpha) { alpha = opacity; });
}

void GameObjectExtension::SetSortingLayer(qe::GameObject& obj, std::string_view layerName, bool recursively) {
  // Checked once before the visit, so an unknown name cannot leave some renderers changed and
  // others not.
  if (!qe::SortingLayers::Exists(layerName)) return;
  ForEachComponent<qe::Renderer>(
      obj, recursively, [layerName](qe::Renderer& renderer) { renderer.SetLayerName(std::string(layerName)); });
}

void GameObjectExtension::SetOrderInLayer(qe::GameObject& obj, int zOrder, bool recursively) {
  ForEachComponent<qe::Renderer>(obj, recursively,
                                 [zOrder](qe::Renderer& renderer) { renderer.SetOrderInLayer(zOrder); });
}

void GameObjectExtension::SetSortingLayerAndOrderInLayer(qe::GameObject& obj, std::string_view layerName, int zOrder,
                                                         bool recursively) {
  // An unknown layer name skips only this call; the order below is still set.
  SetSortingLayer(obj, layerName, recursively);
  SetOrderInLayer(obj, zOrder, recursively);
}

// The current y is passed back in, but z is still flattened: a local scale of (2, 3, 1) set to x =
// 5 becomes (5, 3, 0).
void GameObjectExtension::SetScaleX2D(qe::GameObject& obj, float scale) {
  SetScale2D(obj, scale, obj.GetTransform().LocalScale().y);
}

void GameObjectExtension::SetScaleY2D(qe::GameObject& obj, float scale) {
  SetScale2D(obj, obj.GetTransform().LocalScale().x, scale);
}

void GameObjectExtension::SetScale2D(qe::GameObject& obj, float scaleX, float scaleY) {
  obj.GetTransform().SetLocalScale({scaleX, scaleY, 0});
}

void GameObjectExtension::SetScale2D(qe::GameObject& obj, float scale) { SetScale2D(obj, scale, scale); }

void GameObjectExtension::SetRotation2D(qe::GameObject& obj, float rotation) {
  obj.GetTransform().SetRotation(rotation);
}

void GameObjectExtension::SetSize2D(qe::GameObject& obj, float width, float height) {
  // Replaces both sides at once, so a caller that wants to change one must supply the other's
  // current value.
  if (auto* rect = obj.GetComponent<qe::RectTransform>()) rect->sizeDelta = {width, height};
}

// The current height is read first and written back: 300 × 80 set to width 500 becomes 500 × 80.
// Without a RectTransform the height reads as 0, but the setter then does nothing either.
void GameObjectExtension::SetWidth2D(qe::GameObject& obj, float width) { SetSize2D(obj, width, GetHeight2D(obj)); }

void GameObjectExtension::SetHeight2D(qe::GameObject& obj, float height) { SetSize2D(obj, GetWidth2D(obj), height); }

qe::Vec2 GameObjectExtension::GetSize2D(const qe::GameObject& obj) {
  const auto* rect = obj.GetComponent<qe::RectTransform>();
  return rect ? rect->sizeDelta : qe::Vec2{};
}

qe::SpriteRenderer* GameObjectExtension::GetSpriteRenderer(const qe::GameObject& obj) {
  return obj.GetComponent<qe::SpriteRenderer>();
}

// In a visible area 20 wide and 10 high, (0, 0) becomes world (−10, −5) and (20, 10) becomes (10,
// 5). The area is measured at the call, so the object does not follow a later change of it.
void GameObjectExtension::SetToWorldPosition(qe::GameObject& obj, qe::Vec3 position) {
  obj.GetTransform().SetPosition(
      {position.x - ScreenUtils::ScreenWidth(0.5f), position.y - ScreenUtils::ScreenHeight(0.5f), position.z});
}

void GameObjectExtension::SetToWorldPosition(qe::GameObject& obj, qe::Vec2 position) {
  // Three values in the braces select the overload with z, which does the shift; z itself is not
  // shifted, so the current one comes through unchanged.
  SetToWorldPosition(obj, {position.x, position.y, obj.GetTransform().Position().z});
}

void GameObjectExtension::SetToWorldPosition(qe::GameObject& obj, float x, float y) {
  // Goes through the two-value form so that the current z is kept.
  SetToWorldPosition(obj, qe::Vec2{x, y});
}

}  // namespace StageUtils::CustomGameObjectExtension
