// A patch of sea floor that the sea creatures swim down into, big ones to the big patch and small
// ones to the small. Each creature is a skeleton of its own: once it has arrived it idles where it
// landed, and at the end of the game every creature of the patch plays its "out".
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizeSeaSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizeSeaSlot"};
  static void Describe(qe::Fields<GameSortSizeSeaSlot>& fields) {
    fields.Base<BaseSlot>().Field("tempSkeletons", &GameSortSizeSeaSlot::tempSkeletons);
  }

  // The skeletons of the pictures installed so far, in the order they came.
  std::vector<qe::Weak<qe::SkeletonAnimation>> tempSkeletons;

  // The item is tagged "installed" only when its picture has arrived.
  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;

 private:
  // The arrived picture's own skeleton idles from now on and joins the outro; a picture without one
  // is logged and stays still.
  void StartIdling(qe::GameObject* picture, const qe::GameObject& item);
};

}  // namespace QuilloryApp::GameSortSizes
