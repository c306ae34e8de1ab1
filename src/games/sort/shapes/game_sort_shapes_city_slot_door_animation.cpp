/*
 * Swaps two objects, one per door state, by activating one and deactivating the other, with a
 * sound for each change.
 */
#include "games/sort/shapes/game_sort_shapes_city_slot_door_animation.h"

#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

void GameSortShapesCitySlotDoorAnimation::BeforeInstallAnimation() { ShowDoor(true, openDoor); }

void GameSortShapesCitySlotDoorAnimation::AfterInstallAnimation() { ShowDoor(false, closeDoor); }

void GameSortShapesCitySlotDoorAnimation::ShowDoor(bool opened, const qe::AudioClipRef& sound) {
  PlaySlotSound(sound);
  // Each object is looked up separately, so a missing one does not stop the other from switching.
  if (qe::GameObject* open = doorOpened.Get()) open->SetActive(opened);
  if (qe::GameObject* shut = doorClosed.Get()) shut->SetActive(!opened);
}

}  // namespace QuilloryApp::GameSortShapes
