/*
 * Provides what the shelves share: taking over a set of items, measuring them and playing their
 * appear sounds after a delay. SetItems stores the list, makes the items children of the shelf and
 * sorts them into the Shelf layer. It does not lay them out; that is the part of
 * AlignCurrentItems, which is empty here.
 */
#include "framework/shelf/base_shelf.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "framework/base_dragable_object.h"
#include "framework/game_sounds.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::Shelf {

using StageUtils::SoundManager::Audio::SoundEffect;

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

void BaseShelf::AlignCurrentItems(bool /*withAnimation*/, bool /*isItemReturn*/, bool /*atOnce*/) {}

void BaseShelf::SetItems(const ItemList& items) {
  allItems = items;
  AdoptItems(items);
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get())
      GameObjectExtension::SetSortingLayerAndOrderInLayer(*object, QuilloryHelpers::SortingLayerNames::Shelf, 10, true);
}

// The collider's bounds win over the sprite's; an item with neither gets the size of a default
// Rect.
qe::Vec2 BaseShelf::GetItemSize(const qe::GameObject& item) {
  qe::Rect bounds;
  if (const auto* collider = item.GetComponent<qe::BoxCollider2D>())
    bounds = collider->Bounds();
  else if (const auto* renderer = item.GetComponent<qe::SpriteRenderer>())
    bounds = renderer->Bounds();
  return {bounds.width, bounds.height};
}

void BaseShelf::AdoptItems(const ItemList& items) {
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get()) object->GetTransform().SetParent(&GetTransform(), false);
}

// Items without a BaseDragableObject, such as a DragableObject piece, stay silent.
void BaseShelf::PlayAppearSoundAfter(const qe::GameObject& item, float delay) {
  if (const auto* dragable = item.GetComponent<BaseDragableObject>())
    qe::StartRoutine(*this, PlayAfter(delay, dragable->soundAppear));
}

// The clip is taken by value so that the routine keeps its own reference through the wait, even if
// the item is destroyed meanwhile. A delay of 0 or less skips the wait.
qe::Routine BaseShelf::PlayAfter(float delay, qe::AudioClipRef clip) {
  if (delay > 0) co_await qe::Seconds(delay);
  SoundEffect::PlaySound(GameAudio(), clip, 1);
}

}  // namespace QuilloryApp::Shelf
