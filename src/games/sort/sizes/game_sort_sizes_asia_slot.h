// An Asia size slot: a dish drawn as a back and a front skeleton. A right ingredient hops in with a
// splash, and the dish then draws it inside (the back skeleton's drawing slot "s-" + its
// identifier). At the end of the game the lid goes on and the drawn ingredients are covered.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesAsiaSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesAsiaSlot"};
  static void Describe(qe::Fields<GameSortSizesAsiaSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeletonBack", &GameSortSizesAsiaSlot::skeletonBack)
        .Field("skeletonFront", &GameSortSizesAsiaSlot::skeletonFront)
        .Field("waterSound", &GameSortSizesAsiaSlot::waterSound)
        .Field("coverSound", &GameSortSizesAsiaSlot::coverSound);
  }

  // The ingredients the dish can draw, as drawing slots of `skeletonBack`.
  static constexpr std::array<std::string_view, 5> kIngredientSlots{"s-broccoli", "s-chili", "s-onion", "s-noodle",
                                                                    "s-shrimp"};
  // The fanfare of the dish's outro sounds this long after it begins.
  static constexpr float kFanfareDelay = 0.5f;

  qe::Weak<qe::SkeletonAnimation> skeletonBack;   // the bowl and what is drawn inside it
  qe::Weak<qe::SkeletonAnimation> skeletonFront;  // the rim in front of the ingredients
  qe::AudioClipRef waterSound;                    // the splash
  qe::AudioClipRef coverSound;                    // the lid going on

  void Start() override;
  void InstallItem(qe::GameObject& item) override;
  // The dish's whole outro: the fanfare after 0.5 s and the lid.
  void OutroAnimation();
  // The lid only: "final" on both skeletons, after 0.5 s the lid's sound and the ingredients
  // covered. The game's outro plays this on every dish and sounds the fanfare once itself.
  void PlayOutro() override;

  // The alpha of the back skeleton's drawing slot of that name to 1 / 0; a name it lacks is skipped.
  void ShowSlot(std::string_view slotName);
  void HideSlot(std::string_view slotName);

 private:
  void SetSlotAlpha(std::string_view slotName, float alpha);
  void HideIngredients();
};

}  // namespace QuilloryApp::GameSortSizes
