/*
 * Stacks paint pots by the height of their sprites, with no limit on how many are shown. SetItems
 * adopts the pots, copies them all to currentItems and places them without animation. DeleteItem
 * takes a pot off both lists and lets AlignCurrentItems slide the others together.
 */
#include "framework/shelf/game_shelf_right.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/shelf/right_edge_placement.h"

namespace QuilloryApp::Shelf {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.15f;

float SpriteHeight(const qe::GameObject& item) {
  const auto* renderer = item.GetComponent<qe::SpriteRenderer>();
  return renderer ? renderer->Bounds().height : 0;
}

}  // namespace

void GameShelfRight::Start() { GetTransform().SetPosition({VisibleRightEdgeX(GetGameObject()), 0, 0}); }

void GameShelfRight::SetItems(const ItemList& items) {
  allItems = items;
  for (const auto& item : items)
    if (qe::GameObject* object = item.Get()) object->GetTransform().SetParent(&GetTransform(), false);
  FindCurrentItems();
  AlignCurrentItems(false);
}

void GameShelfRight::FindCurrentItems() { currentItems = allItems; }

void GameShelfRight::AlignCurrentItems(bool withAnimation) {
  float total = 0;
  int count = 0;
  for (const auto& item : currentItems)
    if (const qe::GameObject* object = item.Get()) {
      total += SpriteHeight(*object);
      ++count;
    }
  // Only live pots count, and there is one gap fewer than pots. Three pots 1 high with space 0.1
  // give a top of 1.6 and centres at 1.1, 0 and -1.1.
  float top = (total + itemsSpace * static_cast<float>(count - 1)) / 2;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  for (const auto& item : currentItems) {
    qe::GameObject* object = item.Get();
    if (!object) continue;
    const float height = SpriteHeight(*object);
    qe::Transform& t = object->GetTransform();
    tweens.Kill(t);
    const qe::Vec3 target{0, top - height / 2, 0};
    if (withAnimation)
      tweens.MoveLocal(t, target, kSlideSeconds).SetEase(qe::Ease::OutSine);
    else
      t.SetLocalPosition(target);
    top -= height + itemsSpace;
  }
}

void GameShelfRight::DeleteItem(qe::GameObject& item) {
  const auto same = [&item](const qe::Weak<qe::GameObject>& entry) { return entry.Get() == &item; };
  // The pot must be off currentItems before the realignment, which kills the tweens of each listed
  // pot and would stop the shrinking. The object itself is not destroyed here.
  std::erase_if(allItems, same);
  std::erase_if(currentItems, same);
  GetEngine().System<qe::TweenManager>().Scale(item.GetTransform(), 0, kShrinkSeconds).SetEase(qe::Ease::OutBack);
  AlignCurrentItems(true);
}

}  // namespace QuilloryApp::Shelf
