/*
 * Lays a round's items out in a row by their widths and drops them into it from above. SetItems
 * computes one home per item and parks the item over it; AlignCurrentItems then moves items to
 * those stored homes without measuring again. The two methods are tied by index, so currentItems
 * and itemsPositions must keep the same order.
 */
#include "framework/shelf/top_shelf.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/item_tags.h"
#include "session/sorting_layer_names.h"
#include "utils/animation_duration.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::Shelf {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::AnimationDuration;

namespace {

constexpr float kAboveRow = 3.4f;
constexpr float kComeDownSeconds = 0.5f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kStagger = 0.2f;

}  // namespace

void TopShelf::Start() {
  if (auto* renderer = GetGameObject().GetComponent<qe::SpriteRenderer>()) renderer->color = qe::Color::Clear();
}

void TopShelf::SetItems(const ItemList& items) {
  currentItems = items;
  allItems = items;
  AdoptItems(items);
  float total = 0;
  for (const auto& item : items)
    if (const qe::GameObject* object = item.Get()) total += GetItemSize(*object).x + itemsSpace;
  // Widths 2 and 4 with space 1 sum to 8 with the spaces, so left starts at -3.5 and the homes are
  // at x -2.5 and 1.5.
  float left = -(total - itemsSpace) / 2;
  itemsPositions.clear();
  for (const auto& item : items) {
    qe::GameObject* object = item.Get();
    const float width = object ? GetItemSize(*object).x : 0;
    const float x = left + width / 2;
    // A missing item still gets an entry, since leaving it out would shift the homes of those
    // after it.
    itemsPositions.emplace_back(x, 0, 0);
    if (object) object->GetTransform().SetLocalPosition({x, kAboveRow, 0});
    left += width + itemsSpace;
  }
}

void TopShelf::AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  float delay = 0;
  for (std::size_t i = 0; i < currentItems.size() && i < itemsPositions.size(); ++i) {
    qe::GameObject* object = currentItems[i].Get();
    // Skipped items add nothing to the delay, so the others come down without a pause for them.
    if (!object || object->CompareTag(ItemTags::kInstalled) || object->CompareTag(ItemTags::kDragging)) continue;
    qe::Transform& t = object->GetTransform();
    tweens.Kill(t);
    const qe::Vec3 target = itemsPositions[i];
    if (withAnimation) {
      const float seconds = isItemReturn ? AnimationDuration::GetDefault(t.LocalPosition(), target) : kComeDownSeconds;
      tweens.MoveLocal(t, target, seconds)
          .SetEase(qe::Ease::OutBack)
          .SetDelay(delay)
          .OnComplete([item = currentItems[i]] {
            if (qe::GameObject* placed = item.Get())
              GameObjectExtension::SetSortingLayer(*placed, QuilloryHelpers::SortingLayerNames::Shelf, true);
          });
      // Brings the item back to full size as its move begins; the jump below leaves the scale as
      // it is.
      tweens.Scale(t, 1, kScaleSeconds).SetDelay(delay);
      if (!atOnce) PlayAppearSoundAfter(*object, delay);
    } else {
      t.SetLocalPosition(target);
    }
    if (!atOnce) delay += kStagger;
  }
}

}  // namespace QuilloryApp::Shelf
