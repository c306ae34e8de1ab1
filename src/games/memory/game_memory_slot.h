// One of the row of slots that the found items fly into. When it starts its child `slotSprite` shows
// the pack's slot picture ("game-memory-PACK-slot", from `slots`). `InsterItem` takes an item in: the
// item becomes the slot's child, drawn above the grid, and slides to the slot's centre in 0.5 s
// (ease in-sine) while it shrinks to 0.9, then pops back to full size in 0.1 s; on arrival the slot
// tells the controller.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::MemoryGame {

class GameMemory;

class GameMemorySlot : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameMemorySlot"};
  static void Describe(qe::Fields<GameMemorySlot>& fields) {
    fields.Field("slotSprite", &GameMemorySlot::slotSprite)
        .Field("gameController", &GameMemorySlot::gameController)
        .Field("slots", &GameMemorySlot::slots);
  }

  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kPopSeconds = 0.1f;
  static constexpr float kArrivalScale = 0.9f;
  static constexpr int kOrderInSlot = 100;

  qe::Weak<qe::GameObject> slotSprite;
  qe::Weak<qe::GameObject> insertedItem;  // the item placed here, or none
  qe::Weak<GameMemory> gameController;
  std::vector<qe::SpriteRef> slots;  // "game-memory-PACK-slot" of every pack

  void InsterItem(qe::GameObject& item);

 protected:
  void Start() override;
};

}  // namespace QuilloryApp::MemoryGame
