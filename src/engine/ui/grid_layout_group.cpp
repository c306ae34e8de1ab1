/*
 * Arranges the active children in equal cells by overwriting their anchors, size and position.
 * Enabling a group registers it with the layout system and disabling it takes it out again. Apply
 * measures the group's rectangle, settles the columns and rows, aligns the block of cells within
 * the padding and then places each child. It reads its own laid-out size, so a group around it has
 * to be applied first.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"

namespace qe {
namespace {

// Rounds up, for a positive b: 7 cells in lines of 3 take (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `room` (at least one).
int CellsThatFit(float room, float cell, float gap) {
  // Guards the division below; Apply cuts the huge result down to what the child count needs.
  if (cell + gap <= 0) return std::numeric_limits<int>::max();
  // A row of n cells has n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being lost to rounding.
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::OnEnable() { GetEngine().System<LayoutSystem>().Add(*this); }

void GridLayoutGroup::OnDisable() { GetEngine().System<LayoutSystem>().Remove(*this); }

void GridLayoutGroup::Apply() {
  std::vector<RectTransform*> cells;
  for (Transform* child : GetTransform().Children())
    if (auto* rt = child->GetGameObject().GetComponent<RectTransform>(); rt && child->GetGameObject().ActiveSelf())
      cells.push_back(rt);
  // With no cells perLine would be 0, and CeilDiv would divide by it.
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());

  Vec2 area;
  // Off a canvas there is no frame, so the group's own size delta stands in for its size.
  if (const auto frame = LayoutElement(GetGameObject()))
    area = {frame->local.width, frame->local.height};
  else if (const auto* own = GetGameObject().GetComponent<RectTransform>())
    area = own->sizeDelta;
  const Vec2 room{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};

  int columns = 0, rows = 0;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      rows = CeilDiv(count, columns);
      break;
    case GridConstraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = CeilDiv(count, rows);
      break;
    case GridConstraint::Flexible:
      columns = CellsThatFit(room.x, cellSize.x, spacing.x);
      rows = CellsThatFit(room.y, cellSize.y, spacing.y);
      break;
  }
  const bool horizontal = startAxis == GridAxis::Horizontal;
  // Capped at the child count so that empty cells do not widen the block and shift its alignment.
  const int perLine = std::min(horizontal ? columns : rows, count);
  const int usedColumns = horizontal ? perLine : std::clamp(columns, 1, CeilDiv(count, perLine));
  const int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(count, perLine)) : perLine;

  const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                   usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  const float startLeft = padding.left + (room.x - block.x) * HorizontalFraction(childAlignment);
  const float startTop = padding.top + (room.y - block.y) * VerticalFractionFromTop(childAlignment);
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  for (int i = 0; i < count; ++i) {
    // With 3 per line, child 3 falls in column 0 of row 1; starting from the right mirrors that to
    // column 2.
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    RectTransform& rt = *cells[static_cast<std::size_t>(i)];
    const float left = startLeft + column * (cellSize.x + spacing.x);
    const float top = startTop + row * (cellSize.y + spacing.y);
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = cellSize;
    // The anchor is the parent's top edge and y grows up, so going down is negative: top 10,
    // height 100 and pivot 0.5 give -(10 + 50) = -60.
    rt.anchoredPosition = {left + cellSize.x * rt.pivot.x, -(top + cellSize.y * (1 - rt.pivot.y))};
  }
}

}  // namespace qe
