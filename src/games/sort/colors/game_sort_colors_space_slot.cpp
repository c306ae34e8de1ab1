/*
 * Collects idle animations on rising track numbers as things arrive, then drops them all for a
 * two-part outro.
 */
#include "games/sort/colors/game_sort_colors_space_slot.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr int kOutroTrack = 1;
constexpr int kOutroLoopTrack = 2;

}  // namespace

void GameSortColorsSpaceSlot::Start() { HideAll({"alien", "rocket", "satellite", "spaceman", "ufo"}); }

void GameSortColorsSpaceSlot::Loaded(const std::string& identifier) {
  // A thing drawn without an idle animation of its own simply stays still.
  const std::string idle = identifier + "-idle";
  if (qe::SkeletonAnimation* planet = skeleton.Get(); planet && planet->State().FindAnimation(idle))
    planet->State().SetAnimation(track, idle, true);
  // Advances even when no idle was found: a first thing without one leaves track 0 unused, and the
  // next gets track 1.
  ++track;
}

void GameSortColorsSpaceSlot::PlayOutro() {
  qe::SkeletonAnimation* planet = skeleton.Get();
  if (!planet) return;
  // Idles left on their tracks would go on playing along with the outro.
  planet->State().ClearTracks();
  planet->State().SetAnimation(kOutroTrack, "out-1", false);
  planet->State().SetAnimation(kOutroLoopTrack, "out-2", true);
}

}  // namespace QuilloryApp::GameSortColors
