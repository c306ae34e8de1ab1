/*
 * Offers the animals' objects to the base outro and pops them all in within one step, skipping
 * entries whose animal is gone.
 */
#include "games/sort/shapes/game_sort_shapes_arctic_outro.h"

#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

std::vector<qe::GameObject*> GameSortShapesArcticOutro::Actors() const {
  std::vector<qe::GameObject*> actors;
  for (const auto& skeleton : skeletons)
    if (qe::SkeletonAnimation* animal = skeleton.Get()) actors.push_back(&animal->GetGameObject());
  return actors;
}

void GameSortShapesArcticOutro::OwnStep() {
  // Outside the loop, so the sound plays once however many animals there are.
  PlaySlotSound(soundAppear);
  for (const auto& skeleton : skeletons)
    if (qe::SkeletonAnimation* animal = skeleton.Get()) PopIn(*animal);
}

}  // namespace QuilloryApp::GameSortShapes
