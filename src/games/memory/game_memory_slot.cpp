/*
 * Dresses the slot in the pack's picture and receives a found item with two tweens that run side
 * by side, one for scale and one for position. The end of the position tween is what tells the
 * controller, so the small pop back to full size can still be running then.
 */
#include "games/memory/game_memory_slot.h"

#include "engine/render/sprite_renderer.h"
#include "framework/asset_by_name.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_names.h"
#include "session/game_manager.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::MemoryGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;

void GameMemorySlot::Start() {
  qe::GameObject* picture = slotSprite.Get();
  auto* renderer = picture ? picture->GetComponent<qe::SpriteRenderer>() : nullptr;
  // Without a renderer, or without a matching sprite below, the slot keeps the picture it has.
  if (!renderer) return;
  const qe::SpriteRef sprite = AssetByName(PictureName(QuilloryHelpers::GameManager::GetCurrentPack(), "slot"), slots);
  if (sprite) renderer->sprite = sprite;
}

void GameMemorySlot::InsterItem(qe::GameObject& item) {
  insertedItem = &item;
  // The parent has to be set before the move below, whose target {0, 0} is the slot's centre only
  // for a child of the slot.
  item.GetTransform().SetParent(&GetTransform(), true);
  GameObjectExtension::SetOrderInLayer(item, kOrderInSlot, true);
  qe::Weak<qe::GameObject> flying = &item;
  TweenExtension::DoScale2D(item, kArrivalScale, kFlySeconds, qe::Ease::InSine).OnComplete([flying] {
    if (qe::GameObject* arrived = flying.Get()) TweenExtension::DoScale2D(*arrived, 1, kPopSeconds, qe::Ease::OutSine);
  });
  qe::Weak<GameMemory> controller = gameController;
  TweenExtension::DoMove2D(item, {0, 0}, true, kFlySeconds, qe::Ease::InSine).OnComplete([controller] {
    if (GameMemory* game = controller.Get()) game->OnItemInserted();
  });
}

}  // namespace QuilloryApp::MemoryGame
