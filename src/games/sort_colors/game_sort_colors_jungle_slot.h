// A hungry animal: the delivered picture flies onto its mouth and fades while it eats. A tap makes
// it dance once; taps within a second of the last one it answered are ignored.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/pointer_events.h"
#include "games/sort_colors/color_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsJungleSlot : public ColorSlot, public qe::PointerDownHandler {
 public:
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
