// A hungry animal: the delivered picture flies onto its mouth and fades while it eats. A tap makes
// it dance once; taps within a second of the last one it answered are ignored.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/pointer_events.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsJungleSlot : public SortingSlot, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsJungleSlot"};
  static void Describe(qe::Fields<GameSortColorsJungleSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeleton", &GameSortColorsJungleSlot::skeleton)
        .Field("tap", &GameSortColorsJungleSlot::tap)
        .Field("enableToTap", &GameSortColorsJungleSlot::enableToTap);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef tap;
  bool enableToTap = true;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
  void OnPointerDown(const qe::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  qe::Routine EnableTapAfter(float delay);
};

}  // namespace QuilloryApp::GameSortColors
