// Operations on scene objects that reach whatever drawables, renderers and interface rectangles the
// object carries, so game code never looks for the individual components itself.
//
// With `recursively`, an operation also acts on every component of the same kind on the object's active
// descendants (the object's own component is set a second time, to the same value). The drawables are
// interface images, sprite renderers, skeletal animations on the canvas (coloured like a graphic) and
// skeletal animations in the scene (which have only an alpha of their own).
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace qe {
class SpriteRenderer;
}

namespace StageUtils::CustomGameObjectExtension {

class GameObjectExtension {
 public:
  // Images, sprite renderers and canvas skeletons; skeletons in the scene are not coloured.
  static void SetColor(qe::GameObject& obj, qe::Color color, bool recursively);
  static void SetImageColor(qe::GameObject& obj, qe::Color color, bool recursively);
  static void SetSpriteRendererColor(qe::GameObject& obj, qe::Color color, bool recursively);
  static void SetSkeletonGraphicColor(qe::GameObject& obj, qe::Color color, bool recursively);

  // The alpha of every kind of drawable, keeping red, green and blue.
  static void SetOpacity(qe::GameObject& obj, float opacity, bool recursively);
  static void SetImageOpacity(qe::GameObject& obj, float opacity, bool recursively);
  static void SetSpriteRendererOpacity(qe::GameObject& obj, float opacity, bool recursively);
  static void SetSkeletonGraphicOpacity(qe::GameObject& obj, float opacity, bool recursively);
  // The skeleton's own alpha of each skeletal animation drawn in the scene.
  static void SetSkeletonAnimationOpacity(qe::GameObject& obj, float opacity, bool recursively);

  // Renderers of every kind. A name that is not a sorting layer changes nothing anywhere.
  static void SetSortingLayer(qe::GameObject& obj, std::string_view layerName, bool recursively = false);
  static void SetOrderInLayer(qe::GameObject& obj, int zOrder, bool recursively);
  static void SetSortingLayerAndOrderInLayer(qe::GameObject& obj, std::string_view layerName, int zOrder,
                                             bool recursively);

  // Local scale in the plane; z becomes 0.
  static void SetScaleX2D(qe::GameObject& obj, float scale);
  static void SetScaleY2D(qe::GameObject& obj, float scale);
  static void SetScale2D(qe::GameObject& obj, float scaleX, float scaleY);
  static void SetScale2D(qe::GameObject& obj, float scale);
  static float GetScaleX2D(const qe::GameObject& obj) { return obj.GetTransform().LocalScale().x; }
  static float GetScaleY2D(const qe::GameObject& obj) { return obj.GetTransform().LocalScale().y; }

  // World rotation about z, degrees.
  static void SetRotation2D(qe::GameObject& obj, float rotation);
  static float GetRotation2D(const qe::GameObject& obj) { return obj.GetTransform().Rotation(); }

  // The size of the object's interface rectangle (its size delta); without a RectTransform the setters
  // do nothing and the getters give 0.
  static void SetSize2D(qe::GameObject& obj, float width, float height);
  static void SetWidth2D(qe::GameObject& obj, float width);
  static void SetHeight2D(qe::GameObject& obj, float height);
  static qe::Vec2 GetSize2D(const qe::GameObject& obj);
  static float GetWidth2D(const qe::GameObject& obj) { return GetSize2D(obj).x; }
  static float GetHeight2D(const qe::GameObject& obj) { return GetSize2D(obj).y; }

  static qe::SpriteRenderer* GetSpriteRenderer(const qe::GameObject& obj);

  // Places the object at coordinates measured from the lower-left corner of the visible world area
  // (camera centred on the origin): the world position becomes (x − half the width, y − half the
  // height, z). Without z, the object's current world z is kept.
  static void SetToWorldPosition(qe::GameObject& obj, qe::Vec3 position);
  static void SetToWorldPosition(qe::GameObject& obj, qe::Vec2 position);
  static void SetToWorldPosition(qe::GameObject& obj, float x, float y);
};

}  // namespace StageUtils::CustomGameObjectExtension
