// The end-of-game scenes of the colour sorting game, one per biome: the pace of the sweep over the
// filled slots and the sound that goes with it. An outro without fields of its own has the `slots` of
// the inherited `SlotSweepOutro::Describe`.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/document/component_registry.h"
#include "games/sort/slot_sweep_outro.h"

namespace QuilloryApp::GameSortColors {

// Each slot opens its cover, 0.3 s apart.
class GameSortColorsAsiaOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsAsiaOutro"};

  void Play() override;
};

// The lids shut one after another, 0.3 s apart.
class GameSortColorsCityOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsCityOutro"};

  void Play() override;
};

// The sound, then the animals set off one after another, 0.3 s apart.
class GameSortColorsDesertOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsDesertOutro"};
  static void Describe(qe::Fields<GameSortColorsDesertOutro>& fields) {
    SlotSweepOutro::Describe(fields);
    fields.Field("outroSound", &GameSortColorsDesertOutro::outroSound);
  }

  qe::AudioClipRef outroSound;
  void Play() override;
};

// Every animal dances at once.
class GameSortColorsJungleOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsJungleOutro"};

  void Play() override;
};

// The boats sail off one after another, 0.3 s apart, with the sound.
class GameSortColorsSeaOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsSeaOutro"};
  static void Describe(qe::Fields<GameSortColorsSeaOutro>& fields) {
    SlotSweepOutro::Describe(fields);
    fields.Field("outroSound", &GameSortColorsSeaOutro::outroSound);
  }

  qe::AudioClipRef outroSound;
  void Play() override;
};

// The sound, and every planet celebrates at once.
class GameSortColorsSpaceOutro : public SlotSweepOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsSpaceOutro"};
  static void Describe(qe::Fields<GameSortColorsSpaceOutro>& fields) {
    SlotSweepOutro::Describe(fields);
    fields.Field("outroSound", &GameSortColorsSpaceOutro::outroSound);
  }

  qe::AudioClipRef outroSound;
  void Play() override;
};

}  // namespace QuilloryApp::GameSortColors
