// The colouring game: one picture per pack, split into parts, and a column of paint pots, one for
// each colour the picture still needs. The child picks a pot and taps parts: a part of the pot's
// colour takes it, any other part answers with the wrong sound and a hint at a part of the pot's
// colour. A pot whose colour is used up leaves the shelf. When every part is coloured the preview
// drops away, the fanfare sounds, the picture turns into its animation and the reward follows.
//
// Timings: hints 8 s after the start and after each pick or colouring, then every 8 s; on completion
// the preview falls in 1 s, the fanfare at 0.2 s, the picture's animation at 0.6 s and the popup
// 1.5 s after that. There are no rounds.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"
#include "framework/base_game_controller.h"
#include "games/coloring/game_coloring_image_preview.h"
#include "games/coloring/game_coloring_main_image_prefab.h"
#include "games/coloring/game_coloring_palette.h"

namespace QuilloryApp::ColoringGame {

class GameColoring : public BaseGameController {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameColoring"};
  static void Describe(qe::Fields<GameColoring>& fields) {
    fields.Base<BaseGameController>()
        .Field("preview", &GameColoring::preview)
        .Field("palettePrefab", &GameColoring::palettePrefab)
        .Field("colorImageSound", &GameColoring::colorImageSound)
        .Field("selectColorSound", &GameColoring::selectColorSound)
        .Field("wrongSound", &GameColoring::wrongSound)
        .Field("mainImage", &GameColoring::mainImage)
        .Field("prefabs", &GameColoring::prefabs)
        .Field("paletteItems", &GameColoring::paletteItems)
        .Field("selectedPalette", &GameColoring::selectedPalette);
  }

  qe::Weak<GameColoringImagePreview> preview;
  qe::PrefabRef palettePrefab;
  qe::AudioClipRef colorImageSound;
  qe::AudioClipRef selectColorSound;
  qe::AudioClipRef wrongSound;
  qe::Weak<GameColoringMainImagePrefab> mainImage;
  std::vector<qe::PrefabRef> prefabs;
  std::vector<qe::Weak<qe::GameObject>> paletteItems;
  qe::Weak<GameColoringPalette> selectedPalette;

  // A tap on a pot: the select sound unless it is the selected one, then it is selected.
  void OnPalletePressed(GameColoringPalette& palette);
  // Paints the part in its target colour and takes its collider; a used-up colour's pot leaves.
  void ColorImage(qe::GameObject& part, const qe::PointerEventData& eventData);
  // The end of the picture: the preview leaves, the fanfare, the final animation and the popup.
  void CompleteGame();
  // After `delay`, the picture's final animation, and the popup 1.5 s later.
  qe::Routine FinalAnimation(float delay);
  // A tap hint at the first part of the selected pot's colour.
  void ShowHint() override;
  // A tap on the picture: the part under the finger is coloured or answers wrong.
  void OnPointerDown(const qe::PointerEventData& eventData);

 protected:
  void Start() override;

 private:
  // The picture template of the current pack from `prefabs`.
  qe::PrefabRef PictureOfPack() const;
  void BuildPalette(GameColoringMainImagePrefab& picture);
  void SelectPalette(GameColoringPalette& palette);
  // The selected pot if it is still among the shelf's current pots.
  GameColoringPalette* SelectedOnShelf() const;
};

}  // namespace QuilloryApp::ColoringGame
