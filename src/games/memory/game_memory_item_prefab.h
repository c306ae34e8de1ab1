// One cell of the memory grid: its own picture (which gives the cell's size), a `cover` over an `item`.
// When it starts the cover wears one of the pack's two cover pictures and the item one of its three
// item pictures, both drawn at random, and both are scaled to 0 (the cell shows its empty picture);
// the tap sound is the pack's ("game-memory-tap-PACK", Asia's the Wild West one).
//
// The cell takes taps only once its cover has appeared, when it gets a box collider the size of its
// picture. A tap opens it for good: the cover goes, the tap sound plays, the collider goes, the
// controller bursts particles there, and a hidden item pops up in 0.3 s (ease out-back) and is then
// handed to the controller.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"

namespace QuilloryApp::MemoryGame {

class GameMemory;

class GameMemoryItemPrefab : public qe::Component, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameMemoryItemPrefab"};
  static void Describe(qe::Fields<GameMemoryItemPrefab>& fields) {
    fields.Field("cover", &GameMemoryItemPrefab::cover)
        .Field("item", &GameMemoryItemPrefab::item)
        .Field("gameController", &GameMemoryItemPrefab::gameController)
        .Field("soundTap", &GameMemoryItemPrefab::soundTap)
        .Field("isFilled", &GameMemoryItemPrefab::isFilled)
        .Field("coverSprites", &GameMemoryItemPrefab::coverSprites)
        .Field("itemSprites", &GameMemoryItemPrefab::itemSprites)
        .Field("tapSounds", &GameMemoryItemPrefab::tapSounds);
  }

  static constexpr float kCoverSeconds = 0.2f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr int kCoverPictures = 2;
  static constexpr int kItemPictures = 3;

  qe::Weak<qe::GameObject> cover;
  qe::Weak<qe::GameObject> item;
  qe::Weak<GameMemory> gameController;
  qe::AudioClipRef soundTap;
  bool isFilled = false;  // an item is hidden here
  std::vector<qe::SpriteRef> coverSprites;
  std::vector<qe::SpriteRef> itemSprites;
  std::vector<qe::AudioClipRef> tapSounds;

  void SetFilled(bool filled) { isFilled = filled; }
  void SetGameController(GameMemory& controller);
  // Shows the item at full opacity and lets it grow to full size in 0.2 s (ease out-back) after `delay`.
  void ShowItem(float delay);
  // After `delay` the cover grows in (0.2 s, ease out-back) and the cell becomes tappable when it is
  // in; meanwhile the item shrinks away under it (0.2 s, ease out-sine).
  void ShowCover(float delay);
  // Whether the cell takes a tap now (its cover is in and it has not been opened).
  bool IsTappable() const;

  void OnPointerDown(const qe::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void Open();
};

}  // namespace QuilloryApp::MemoryGame
