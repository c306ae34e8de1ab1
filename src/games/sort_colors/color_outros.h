// The end-of-game scenes of the colour sorting game: the filled slots play their own outro, one
// after another or all at once, the fanfare starts, and after 1.8 s the controller is told that the
// outro is over (the reward popup follows).
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortColors {

class ColorSlotsOutro : public BaseSceneAnimation {
 public:
  std::vector<qe::Weak<qe::GameObject>> slots;  // in the order they play

  qe::Routine AnimationFinished(float dt) override;

 protected:
  // The k-th slot (k = 1, 2, ...) plays its outro k × step seconds from now; with step 0 all of
  // them play at once. Then the fanfare after 0.2 s and the report after 1.8 s.
  void PlaySlotsAndFinish(float step);

 private:
  qe::Routine PlaySlotOutroAfter(qe::Weak<qe::GameObject> slot, float delay);
};

// Each slot opens its cover, 0.3 s apart.
class GameSortColorsAsiaOutro : public ColorSlotsOutro {
 public:
  void Play() override;
};

// The lids shut one after another, 0.3 s apart.
class GameSortColorsCityOutro : public ColorSlotsOutro {
 public:
  void Play() override;
};

// The sound, then the animals set off one after another, 0.3 s apart.
class GameSortColorsDesertOutro : public ColorSlotsOutro {
 public:
  qe::AudioClipRef outroSound;
  void Play() override;
};

// Every animal dances at once.
class GameSortColorsJungleOutro : public ColorSlotsOutro {
 public:
  void Play() override;
};

// The boats sail off one after another, 0.3 s apart, with the sound.
class GameSortColorsSeaOutro : public ColorSlotsOutro {
 public:
  qe::AudioClipRef outroSound;
  void Play() override;
};

// The sound, and every planet celebrates at once.
class GameSortColorsSpaceOutro : public ColorSlotsOutro {
 public:
  qe::AudioClipRef outroSound;
  void Play() override;
};

}  // namespace QuilloryApp::GameSortColors
