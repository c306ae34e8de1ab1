// What the size game's slots share: the item's picture slides or hops into its place, a slot tagged
// "big" is the one for the big things, and some slots keep the item's tag until they report it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp::GameSortSizes {

class SizeSlot : public SortingSlot {
 public:
  static constexpr std::string_view kBigTag = "big";

  // A slot without a final scene of its own does nothing at the end of the game.
  void PlayOutro() override {}

 protected:
  bool IsBig() const { return GetGameObject().CompareTag(kBigTag); }

  // The common steps, but the item keeps the tag it has until the slot reports it (the slots whose
  // pictures are still on their way when the next item may come).
  std::optional<Delivery> ReceiveTaggedLater(qe::GameObject& item);
  // The controller's slide of the picture into its target in `seconds`, with `sound` as it lands.
  void SlideIn(const Delivery& delivery, float seconds, const qe::AudioClipRef& sound);
  // The controller's hop of the picture, `height` above its target, in `seconds`, without sound;
  // with `disappear` the picture goes inside.
  void HopInSilently(const Delivery& delivery, float seconds, float height, bool disappear);
};

}  // namespace QuilloryApp::GameSortSizes
