// A City size slot: a bike with a basket. The item hops into the basket and disappears inside; at the
// end of the game the basket's cover shuts, the light comes on and the bike rides off the right edge
// with its wheels turning.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesCitySlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesCitySlot"};
  static void Describe(qe::Fields<GameSortSizesCitySlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("coverSound", &GameSortSizesCitySlot::coverSound)
        .Field("bikeSound", &GameSortSizesCitySlot::bikeSound)
        .Field("coverOpened", &GameSortSizesCitySlot::coverOpened)
        .Field("coverClosed", &GameSortSizesCitySlot::coverClosed)
        .Field("lightOff", &GameSortSizesCitySlot::lightOff)
        .Field("lightOn", &GameSortSizesCitySlot::lightOn)
        .Field("wheelLeft", &GameSortSizesCitySlot::wheelLeft)
        .Field("wheelRight", &GameSortSizesCitySlot::wheelRight);
  }

  qe::AudioClipRef coverSound;
  qe::AudioClipRef bikeSound;
  qe::Weak<qe::GameObject> coverOpened;
  qe::Weak<qe::GameObject> coverClosed;
  qe::Weak<qe::GameObject> lightOff;
  qe::Weak<qe::GameObject> lightOn;
  qe::Weak<qe::GameObject> wheelLeft;
  qe::Weak<qe::GameObject> wheelRight;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;

 private:
  void RideOff();
};

}  // namespace QuilloryApp::GameSortSizes
