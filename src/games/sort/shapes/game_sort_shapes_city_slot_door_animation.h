// The city hole's door: shown open while a piece goes in, shut again after it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_slot_animation.h"

namespace QuilloryApp::GameSortShapes {

// The door's state lives entirely in which of its two objects is active; no flag is kept, so
// repeating a hook sets the same state again and replays its sound.
class GameSortShapesCitySlotDoorAnimation : public BaseSlotAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesCitySlotDoorAnimation"};
  static void Describe(qe::Fields<GameSortShapesCitySlotDoorAnimation>& fields) {
    fields.Field("doorOpened", &GameSortShapesCitySlotDoorAnimation::doorOpened)
        .Field("doorClosed", &GameSortShapesCitySlotDoorAnimation::doorClosed)
        .Field("openDoor", &GameSortShapesCitySlotDoorAnimation::openDoor)
        .Field("closeDoor", &GameSortShapesCitySlotDoorAnimation::closeDoor);
  }

  // Weak references do not keep the objects alive, so ShowDoor checks each one before use.
  qe::Weak<qe::GameObject> doorOpened;
  qe::Weak<qe::GameObject> doorClosed;
  qe::AudioClipRef openDoor;
  qe::AudioClipRef closeDoor;

  void BeforeInstallAnimation() override;
  void AfterInstallAnimation() override;
  void FinalAnimaiton() override {}

 private:
  // With `opened` true, doorOpened becomes active and doorClosed inactive; false does the reverse.
  void ShowDoor(bool opened, const qe::AudioClipRef& sound);
};

}  // namespace QuilloryApp::GameSortShapes
