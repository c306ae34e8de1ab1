// The loads that a slot's skeleton can draw: a load "hat" is drawn by the skeleton's drawing slots
// "s-hat-1" to "s-hat-9" (as many as the skeleton has), shown or hidden together.
#pragma once

#include <string_view>

#include "engine/skeleton/skeleton_animation.h"

namespace QuilloryApp {

// Sets the alpha of the load's drawing slots to 1 or 0; names the skeleton lacks are skipped.
void SetLoadVisible(qe::SkeletonAnimation& skeleton, std::string_view load, bool visible);

}  // namespace QuilloryApp
