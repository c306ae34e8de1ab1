// The puzzles game: three pictures of the current pack, each cut into four quarters. The quarters fly
// in to shuffled start places around the board while the faint whole picture pulses on it as a
// guide; the child drags each quarter to its place, where it snaps in (within 0.5 while dragged, 1.4
// when let go). When all four are in they jump apart and back, the picture comes alive in place with
// its own sound, and the board flies away for the next one. After the third picture the fanfare and
// the reward follow.
//
// Timings: the first board 0.5 s after the start; the quarters fly in 0.4 s after their board comes,
// from 6 units further out, in 0.5 s (ease out-back); a placed quarter settles in 0.45 s and the
// board counts as done 0.5 s after its last quarter; the living picture comes 0.71 s and the next
// board 4 s after that; the game completes 0.5 s after the third picture's jump. Hints every 8 s.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"
#include "framework/base_game_controller.h"
#include "framework/dragable_object.h"
#include "games/puzzles/game_puzzles_prefab.h"

namespace QuilloryApp::PuzzlesGame {

class GamePuzzles : public BaseGameController {
 public:
  static constexpr qe::DocumentType kDocumentType{"GamePuzzles"};
  static void Describe(qe::Fields<GamePuzzles>& fields) {
    fields.Base<BaseGameController>()
        .Field("mainImagePrefab", &GamePuzzles::mainImagePrefab)
        .Field("currentObject", &GamePuzzles::currentObject)
        .Field("draggingDelta", &GamePuzzles::draggingDelta)
        .Field("soundAppearItem", &GamePuzzles::soundAppearItem)
        .Field("soundGet", &GamePuzzles::soundGet)
        .Field("soundRight", &GamePuzzles::soundRight)
        .Field("soundFinal", &GamePuzzles::soundFinal)
        .Field("mainImage", &GamePuzzles::mainImage)
        .Field("items", &GamePuzzles::items)
        .Field("puzzlesAudioClipEnds", &GamePuzzles::puzzlesAudioClipEnds)
        .Field("backgroundClips", &GamePuzzles::backgroundClips);
  }

  qe::PrefabRef mainImagePrefab;
  qe::Weak<DragableObject> currentObject;
  qe::Vec3 draggingDelta{};  // kept for documents; the quarters carry their own offset
  qe::AudioClipRef soundAppearItem;
  qe::AudioClipRef soundGet;
  qe::AudioClipRef soundRight;
  qe::AudioClipRef soundFinal;
  qe::Weak<GamePuzzlesPrefab> mainImage;
  std::vector<qe::Weak<DragableObject>> items;  // the quarters of the board not placed yet
  std::vector<qe::AudioClipRef> puzzlesAudioClipEnds;
  std::vector<qe::AudioClipRef> backgroundClips;

  // The next board after `delay` (the old one leaves upwards), or after the third the completion.
  qe::Routine StartNextRound(float delay);
  // The quarters fly in from outside the screen to their start places; the guide starts to pulse.
  qe::Routine ShowItems();
  // Snaps the quarter into its place; it can no longer be picked up.
  void InstallItem(DragableObject& quarter);
  // 0.5 s after a quarter was placed: the board is done if none was left at that moment.
  qe::Routine Check();
  // The quarters jump apart and back, the living picture follows and then the next board.
  void CompleteRound();
  // After `delay`: the picture's sounds, the quarters and the guide give way to the living picture.
  qe::Routine ShowSkeleton(float delay);
  // A drag hint from the first quarter left to its place.
  void ShowHint() override;

  void OnPointerDown(const qe::PointerEventData& eventData);
  void OnDrag(const qe::PointerEventData& eventData);
  void OnPointerUp(const qe::PointerEventData& eventData);

 protected:
  void Start() override;

 private:
  // The quarter of `object` if it is one still to be placed, else null.
  DragableObject* RemainingQuarter(qe::GameObject* object) const;
  // Swaps the start places of two quarters drawn at random, eight times.
  void ShuffleStartPlaces();
  void RemoveFromItems(const DragableObject& quarter);
};

}  // namespace QuilloryApp::PuzzlesGame
