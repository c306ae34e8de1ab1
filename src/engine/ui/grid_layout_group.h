// Lays out the active children (those with a RectTransform) of its object in a grid of equal cells,
// inside its own rectangle less the padding. Children are anchored to the top-left corner and get the
// cell size; their pivots stay. The layout is applied before every ray-cast and every drawn frame,
// and at once by Apply().
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace qe {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };  // the direction the cells fill first
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Component {
 public:
  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridCorner startCorner = GridCorner::UpperLeft;  // where the first child goes
  GridAxis startAxis = GridAxis::Horizontal;
  Alignment childAlignment = Alignment::UpperLeft;       // where the block of cells sits when it is smaller
  GridConstraint constraint = GridConstraint::Flexible;  // Flexible: as many cells as fit
  int constraintCount = 2;

  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qe
