// The order stretches of one line are drawn in, left to right, when some run right to left: a line
// takes the direction of its first stretch with one, and stretches against that direction keep
// their own order inside the group they form (two embedding levels, as most short texts need).
#pragma once

#include <cstddef>
#include <vector>

namespace qe {

enum class StretchDirection { LeftToRight, RightToLeft, Neutral };

// Indexes into `directions` in drawing order. Neutral stretches follow the line's direction.
std::vector<std::size_t> VisualOrder(const std::vector<StretchDirection>& directions);

}  // namespace qe
