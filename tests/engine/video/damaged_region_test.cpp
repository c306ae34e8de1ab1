// The rectangles drawn again: what changed, cut to the screen, near neighbours joined, and every
// copy that must not be clipped taken in whole.
#include "engine/video/damaged_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// SDL_Rect has no equality operator of its own, so std::is_permutation is given this one.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Writes each rectangle as its corner and size, such as (10,10 20x20), for the failure message; an
// empty region gives an empty string.
std::string Show(const std::vector<SDL_Rect>& rects) {
  std::string shown;
  for (const SDL_Rect& r : rects)
    shown += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
             std::to_string(r.h) + ")";
  return shown;
}

}  // namespace

namespace qe {
namespace {

using ::SameRect;

constexpr SDL_Point kScreen{1000, 600};

// In "growing reaches the next unclippable copy", the change first takes in the copy listed second
// and grows to x 100..410. Only then does it touch the copy listed first, at x 400, so a single
// pass down the list would miss it. In "grown rectangles that meet join", the two grow to x
// 100..405 and 395..610, overlap, and become one 510 wide.
TEST(DamagedRegionTest, JoinsNeighboursCutsToTheScreenAndTakesInUnclippableCopies) {
  const struct {
    const char* name;
    std::vector<SDL_Rect> changed;
    std::vector<SDL_Rect> unclippable;
    std::vector<SDL_Rect> expected;
  } cases[] = {
      {"nothing changed", {}, {{0, 0, 50, 50}}, {}},
      {"far apart stay apart", {{10, 10, 20, 20}, {800, 500, 20, 20}}, {}, {{10, 10, 20, 20}, {800, 500, 20, 20}}},
      {"overlapping join", {{10, 10, 100, 100}, {30, 30, 100, 100}}, {}, {{10, 10, 120, 120}}},
      {"a box inside another is taken in", {{10, 10, 300, 300}, {50, 50, 10, 10}}, {}, {{10, 10, 300, 300}}},
      {"close neighbours join", {{10, 10, 100, 100}, {115, 10, 100, 100}}, {}, {{10, 10, 205, 100}}},
      {"cut to the screen", {{-50, 580, 100, 100}}, {}, {{0, 580, 50, 20}}},
      {"off the screen is dropped", {{-100, -100, 50, 50}, {1200, 10, 5, 5}}, {}, {}},
      {"an unclippable copy it cuts is taken in whole",
       {{100, 100, 20, 20}},
       {{110, 110, 200, 150}},
       {{100, 100, 210, 160}}},
      {"an unclippable copy apart is left alone", {{100, 100, 20, 20}}, {{500, 300, 50, 50}}, {{100, 100, 20, 20}}},
      {"an unclippable copy already inside changes nothing",
       {{100, 100, 200, 200}},
       {{150, 150, 10, 10}},
       {{100, 100, 200, 200}}},
      {"growing reaches the next unclippable copy",
       {{100, 100, 20, 20}},
       {{400, 100, 100, 30}, {110, 110, 300, 10}},
       {{100, 100, 400, 30}}},
      {"grown rectangles that meet join",
       {{100, 100, 10, 10}, {600, 100, 10, 10}},
       {{105, 100, 300, 10}, {395, 100, 210, 10}},
       {{100, 100, 510, 10}}},
      {"only the part of a copy on the screen counts", {{0, 0, 10, 10}}, {{-500, 0, 600, 40}}, {{0, 0, 100, 40}}},
  };
  // The order of the rectangles is left open, but their number is not: given both ends of each
  // list, std::is_permutation also fails when the lengths differ.
  for (const auto& c : cases) {
    const std::vector<SDL_Rect> region = DamagedRegion(c.changed, c.unclippable, kScreen);
    EXPECT_TRUE(std::is_permutation(region.begin(), region.end(), c.expected.begin(), c.expected.end(), SameRect))
        << c.name << ": " << Show(region);
  }
}

}  // namespace
}  // namespace qe
