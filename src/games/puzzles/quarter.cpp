/*
 * Computes, from a quarter's corner name and its sprite's size and pivot, where it belongs and its
 * collider outline.
 */
#include "games/puzzles/quarter.h"

namespace QuilloryApp::PuzzlesGame {

qe::Vec2 QuarterEndPosition(std::string_view corner, qe::Vec2 size) {
  const qe::Vec2 half = size * 0.5f;
  if (corner == "top-left") return {-half.x, half.y};
  if (corner == "top-right") return {half.x, half.y};
  if (corner == "bottom-left") return {-half.x, -half.y};
  if (corner == "bottom-right") return {half.x, -half.y};
  return {0, 0};
}

std::vector<qe::Vec2> SpriteOutline(const qe::SpriteRef& sprite) {
  if (!sprite) return {};
  // The pivot is a fraction of the size: a 4 by 2 sprite with pivot (0.5, 0.5) runs from (-2, -1)
  // to (2, 1).
  const qe::Vec2 low{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
  const qe::Vec2 high = low + sprite->size;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace QuilloryApp::PuzzlesGame
