// A rocket on its launch pad that is loaded through its portholes. At the end of the game its
// flame is lit ("out" on the skeleton, hidden until then) and it takes off up and to the right,
// gathering speed, out of the screen.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesSpaceSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesSpaceSlot"};
  static void Describe(qe::Fields<GameSortSizesSpaceSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeleton", &GameSortSizesSpaceSlot::skeleton)
        .Field("rocketSound", &GameSortSizesSpaceSlot::rocketSound);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef rocketSound;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
};

}  // namespace QuilloryApp::GameSortSizes
