/*
 * Keeps a round's items in one vertical column, from choosing those that fit to moving them into
 * place. SetItems stores the list, parks the items below the view and lets FindCurrentItems copy
 * the fitting ones to currentItems; a later AlignCurrentItems brings those in. Both lists hold
 * weak handles, so an item destroyed meanwhile is skipped. The tags on the items decide who
 * counts: an installed one takes no room, a dragged one keeps its place.
 */
#include "framework/shelf/column_shelf.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/item_tags.h"
#include "session/sorting_layer_names.h"
#include "utils/animation_duration.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::Shelf {

using StageUtils::ScreenUtils;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::AnimationDuration;

namespace {

constexpr qe::Vec3 kParked{0, -8, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kStagger = 0.2f;

void RemoveFrom(ItemList& list, const qe::GameObject& item) {
  std::erase_if(list, [&item](const qe::Weak<qe::GameObject>& entry) { return entry.Get() == &item; });
}

}  // namespace

void ColumnShelf::SetItems(const ItemList& items) {
  allItems = items;
  AdoptItems(items);
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get()) object->GetTransform().SetLocalPosition(kParked);
  FindCurrentItems();
}

// With a screen height of 10, a space of 0.1 and items 3 high, room goes 9.8, 6.7, 3.6, 0.5, so
// three items are taken and the fourth ends the walk. An item exactly as high as the room left
// does not fit.
void ColumnShelf::FindCurrentItems() {
  currentItems.clear();
  float room = ScreenUtils::ScreenHeight(1) - 2 * itemsSpace;
  for (const auto& item : allItems) {
    const qe::GameObject* object = item.Get();
    if (!object || object->CompareTag(ItemTags::kInstalled)) continue;
    const float height = GetItemSize(*object).y;
    if (room - height <= 0) break;
    currentItems.push_back(item);
    room -= height + itemsSpace;
  }
}

void ColumnShelf::AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce) {
  float total = 0;
  for (const auto& item : currentItems)
    if (const qe::GameObject* object = item.Get(); object && !object->CompareTag(ItemTags::kInstalled))
      total += GetItemSize(*object).y + itemsSpace;
  // The sum holds one space too many, hence the subtraction. Heights 2 and 1 with space 0.1 give a
  // top of 1.55 and centres at 0.55 and -1.05.
  float top = (total - itemsSpace) / 2;
  float delay = 0;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  for (const auto& item : currentItems) {
    qe::GameObject* object = item.Get();
    if (!object || object->CompareTag(ItemTags::kInstalled)) continue;
    const float height = GetItemSize(*object).y;
    if (!object->CompareTag(ItemTags::kDragging)) {
      qe::Transform& t = object->GetTransform();
      if (!isItemReturn || KillsTweensOnReturn()) tweens.Kill(t);
      const qe::Vec3 target{0, top - height / 2, 0};
      if (withAnimation) {
        const float seconds = isItemReturn ? AnimationDuration::GetDefault(t.LocalPosition(), target) : kSlideSeconds;
        tweens.MoveLocal(t, target, seconds)
            .SetEase(isItemReturn ? qe::Ease::OutBack : qe::Ease::OutSine)
            .SetDelay(delay)
            .OnComplete([item] {
              if (qe::GameObject* placed = item.Get())
                GameObjectExtension::SetSortingLayer(*placed, QuilloryHelpers::SortingLayerNames::Shelf, false);
            });
        if (!atOnce) PlayAppearSoundAfter(*object, delay);
      } else {
        t.SetLocalPosition(target);
      }
      if (!atOnce) delay += kStagger;
    }
    // Runs for a dragged item too, so its gap stays open for its return.
    top -= height + itemsSpace;
  }
}

void ColumnShelf::DeleteItem(qe::GameObject& item, bool alignAfterDelete) {
  RemoveFrom(allItems, item);
  RemoveFrom(currentItems, item);
  if (alignAfterDelete) AlignCurrentItems(true, false, true);
}

}  // namespace QuilloryApp::Shelf
