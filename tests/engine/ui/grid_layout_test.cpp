/*
 * Checks where GridLayoutGroup puts its children, by turning their canvas rectangles back into
 * column and row numbers. The fixture builds one panel with five cells, each test changes the
 * grid's settings, and Cells() applies the grid and returns the positions in child order. The last
 * test instead runs engine frames, to show that layout also happens without a direct Apply call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "ui_fixture.h"

namespace qe {
namespace {

// A 400 × 300 panel at the canvas's lower-left corner holding five 100 × 50 cells, 10 apart, inside
// a padding of 5: three cells fit on a row.
class GridTest : public UiTest {
 protected:
  GridTest() {
    RectTransform* panel = Element("panel", canvas->GetTransform(), {0, 0}, {400, 300});
    // Pinning the panel to the canvas origin lets Cells() read canvas coordinates as panel
    // coordinates.
    panel->anchorMin = panel->anchorMax = panel->pivot = {0, 0};
    grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    for (int i = 0; i < 5; ++i) {
      cells.push_back(Element("cell " + std::to_string(i), panel->GetTransform(), {0, 0}, {1, 1}));
      cells.back()->pivot = {0.25f, 0.75f};  // pivots are kept; the cells land the same
    }
  }
  // Each active cell's column and row, counted from the padded top-left corner of the panel.
  std::vector<std::pair<int, int>> Cells() {
    // Applied on every call, so a test may change settings between two calls.
    grid->Apply();
    std::vector<std::pair<int, int>> placed;
    for (RectTransform* cell : cells) {
      if (!cell->GetGameObject().ActiveSelf()) continue;
      const Rect r = CanvasRectOf(*cell);
      EXPECT_NEAR(r.width, 100, 1e-3);
      EXPECT_NEAR(r.height, 50, 1e-3);
      // Canvas y grows upwards, so rows are measured down from the panel's top edge at 300. Set
      // shift first when the block is not at the upper left.
      const float left = r.x - 5 - shift.x;
      const float top = 300 - 5 - (r.y + r.height) - shift.y;
      // A step is cell plus spacing: 110 across, 60 down. Rounding picks the nearest slot, and the
      // checks below reject a cell that is off it.
      const int column = static_cast<int>(std::lround(left / 110)), row = static_cast<int>(std::lround(top / 60));
      EXPECT_NEAR(left, column * 110.0f, 1e-3);
      EXPECT_NEAR(top, row * 60.0f, 1e-3);
      placed.emplace_back(column, row);
    }
    return placed;
  }

  GridLayoutGroup* grid;
  std::vector<RectTransform*> cells;
  Vec2 shift{};  // the block's offset from the padded corner
};

using Placed = std::vector<std::pair<int, int>>;

TEST_F(GridTest, FillsRowsFromTheUpperLeftWithAsManyColumnsAsFit) {
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));
}

// Mirroring acts on the whole 3 × 2 block, so the short row keeps to the starting side: from the
// upper right, the last two cells take columns 2 and 1.
TEST_F(GridTest, StartCornersMirrorTheOrder) {
  grid->startCorner = GridCorner::UpperRight;
  EXPECT_EQ(Cells(), (Placed{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}));
  grid->startCorner = GridCorner::LowerLeft;
  EXPECT_EQ(Cells(), (Placed{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}));
  grid->startCorner = GridCorner::LowerRight;
  EXPECT_EQ(Cells(), (Placed{{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}));
}

TEST_F(GridTest, ConstraintsFixTheColumnsOrTheRows) {
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}));
  grid->constraint = GridConstraint::FixedRowCount;
  grid->startAxis = GridAxis::Vertical;
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}));
}

TEST_F(GridTest, InactiveChildrenTakeNoCell) {
  cells[1]->GetGameObject().SetActive(false);
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {1, 0}, {2, 0}, {0, 1}}));
}

TEST_F(GridTest, AlignmentPlacesASmallerBlock) {
  // Centring halves the spare room, (390 - 320) / 2 = 35 and (290 - 110) / 2 = 90; the lower right
  // takes all of it, 70 and 180.
  grid->childAlignment = Alignment::MiddleCenter;
  // The block is 320 × 110 in a padded room of 390 × 290.
  shift = {35, 90};
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));
  grid->childAlignment = Alignment::LowerRight;
  shift = {70, 180};
  EXPECT_EQ(Cells(), (Placed{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));
}

TEST_F(GridTest, IsAppliedBeforeEachDrawnFrame) {
  engine.RunFrame();
  const Rect first = CanvasRectOf(*cells[0]);
  EXPECT_NEAR(first.x, 5, 1e-3);
  EXPECT_NEAR(first.y, 300 - 5 - 50, 1e-3);
  // Cell 1 sat at x = 5 + 110 = 115 and must move into the freed first slot on the next frame.
  cells[0]->GetGameObject().SetActive(false);
  engine.RunFrame();
  const Rect moved = CanvasRectOf(*cells[1]);
  EXPECT_NEAR(moved.x, 5, 1e-3);
}

}  // namespace
}  // namespace qe
