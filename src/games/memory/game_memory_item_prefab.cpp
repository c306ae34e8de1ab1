/*
 * Takes one cell from its random pictures through showing and covering its item to being opened by
 * a tap. The box collider doubles as the cell's state: ShowCover adds it once the cover has grown,
 * IsTappable reads it and Open removes it. Open reports the cover to the controller at once, and
 * the item only after its pop has ended. The tween callbacks hold weak references, because the
 * objects may be gone by the time they run.
 */
#include "games/memory/game_memory_item_prefab.h"

#include <string>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "framework/asset_by_name.h"
#include "framework/game_sounds.h"
#include "framework/pack_clips.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_names.h"
#include "games/memory/sprite_sized_box.h"
#include "session/game_manager.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::MemoryGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

// Gives the object's sprite renderer the sprite of that name from `sprites`, when both exist.
void ShowPicture(qe::GameObject* object, const std::string& name, const std::vector<qe::SpriteRef>& sprites) {
  auto* renderer = object ? object->GetComponent<qe::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  if (qe::SpriteRef sprite = AssetByName(name, sprites)) renderer->sprite = std::move(sprite);
}

}  // namespace

void GameMemoryItemPrefab::Start() {
  const QuilloryHelpers::Pack pack = QuilloryHelpers::GameManager::GetCurrentPack();
  // The upper bound of Range is exclusive, hence the + 1: covers are numbered 1 to 2 and items 1
  // to 3.
  ShowPicture(cover.Get(), PictureName(pack, "cover-" + std::to_string(qe::Random::Range(1, kCoverPictures + 1))),
              coverSprites);
  ShowPicture(item.Get(), PictureName(pack, "item-" + std::to_string(qe::Random::Range(1, kItemPictures + 1))),
              itemSprites);
  // Both objects stay active at scale 0, so that ShowItem and ShowCover only have to tween the
  // scale.
  if (qe::GameObject* shown = cover.Get()) GameObjectExtension::SetScale2D(*shown, 0);
  if (qe::GameObject* shown = item.Get()) GameObjectExtension::SetScale2D(*shown, 0);
  soundTap = ReturnAudio(TapSoundName(pack), tapSounds);
}

void GameMemoryItemPrefab::SetGameController(GameMemory& controller) { gameController = &controller; }

void GameMemoryItemPrefab::ShowItem(float delay) {
  qe::GameObject* shown = item.Get();
  if (!shown) return;
  GameObjectExtension::SetSpriteRendererOpacity(*shown, 1, false);
  TweenExtension::DoScale2D(*shown, 1, kCoverSeconds, qe::Ease::OutBack, delay);
}

void GameMemoryItemPrefab::ShowCover(float delay) {
  if (qe::GameObject* shown = cover.Get()) {
    qe::Weak<GameMemoryItemPrefab> cell = this;
    // The collider is added on completion, so a tap while the cover is still growing does nothing.
    // A cell without a cover gets no collider here and so stays closed to taps.
    TweenExtension::DoScale2D(*shown, 1, kCoverSeconds, qe::Ease::OutBack, delay).OnComplete([cell] {
      if (GameMemoryItemPrefab* ready = cell.Get()) AddSpriteSizedBox(ready->GetGameObject());
    });
  }
  // This runs for empty cells too, whose item is at scale 0 already. For a filled cell it brings
  // the item back to 0, from where Open lets it pop up.
  if (qe::GameObject* hidden = item.Get())
    TweenExtension::DoScale2D(*hidden, 0, kCoverSeconds, qe::Ease::OutSine, delay);
}

bool GameMemoryItemPrefab::IsTappable() const {
  const auto* box = GetGameObject().GetComponent<qe::BoxCollider2D>();
  // The enabled test matters in the frame of a tap, when Open has switched the collider off but it
  // may still be attached.
  return box && box->Enabled();
}

void GameMemoryItemPrefab::OnPointerDown(const qe::PointerEventData& /*eventData*/) {
  if (IsTappable()) Open();
}

// Call this only while IsTappable holds: the collider is used below without a null check.
void GameMemoryItemPrefab::Open() {
  if (qe::GameObject* shown = cover.Get()) shown->SetActive(false);
  SoundEffect::PlaySound(GameAudio(), soundTap, 1);
  // Off at once and gone at the end of the frame: a second tap in this frame finds nothing to open.
  auto* box = GetGameObject().GetComponent<qe::BoxCollider2D>();
  box->SetEnabled(false);
  qe::Destroy(box);
  GameMemory* controller = gameController.Get();
  if (controller) controller->OnCoverPressed(*this);
  if (!isFilled) return;
  // Cleared before the pop starts, so the item is handed over at most once.
  isFilled = false;
  qe::GameObject* found = item.Get();
  if (!found) return;
  qe::Weak<GameMemory> game = gameController;
  qe::Weak<qe::GameObject> popped = found;
  TweenExtension::DoScale2D(*found, 1, kPopSeconds, qe::Ease::OutBack).OnComplete([game, popped] {
    GameMemory* owner = game.Get();
    qe::GameObject* shown = popped.Get();
    if (owner && shown) owner->OnItemPressed(*shown);
  });
}

}  // namespace QuilloryApp::MemoryGame
