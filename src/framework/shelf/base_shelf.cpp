#include "framework/shelf/base_shelf.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::Shelf {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

void BaseShelf::AlignCurrentItems(bool /*withAnimation*/, bool /*isItemReturn*/, bool /*atOnce*/) {}

void BaseShelf::SetItems(const ItemList& items) {
  allItems = items;
  AdoptItems(items);
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get())
      GameObjectExtension::SetSortingLayerAndOrderInLayer(*object, QuilloryHelpers::SortingLayerNames::Shelf, 10, true);
}

qe::Vec2 BaseShelf::GetItemSize(const qe::GameObject& item) {
  qe::Rect bounds;
  if (const auto* collider = item.GetComponent<qe::BoxCollider2D>())
    bounds = collider->bounds();
  else if (const auto* renderer = item.GetComponent<qe::SpriteRenderer>())
    bounds = renderer->bounds();
  return {bounds.width, bounds.height};
}

void BaseShelf::AdoptItems(const ItemList& items) {
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get()) object->transform().SetParent(&transform(), false);
}

}  // namespace QuilloryApp::Shelf
