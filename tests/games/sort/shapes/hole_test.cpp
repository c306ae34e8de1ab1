// A hole of the sort-by-shape game: the piece's way in, on time with the frame that opens and closes
// around it, and the pieces that cannot go in as meant.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "framework/base_slot_animation.h"
#include "games/sort/shapes/game_sort_shapes_slot.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortShapes::testing {
namespace {

using QuilloryApp::testing::SlotTest;

// Follows a piece into the hole and checks when the hole calls its frame and when the controller
// hears of the piece. TimedFrame takes the place of a real frame animation and moves nothing: it
// notes the engine time of each opening and closing, which gives both the moments and the number
// of calls. The tests cover a hole with such a frame, one without, and a piece that has no picture
// to send in.
class TimedFrame : public BaseSlotAnimation {
 public:
  std::vector<double> opened, closed;
  void BeforeInstallAnimation() override { opened.push_back(GetEngine().Time().time); }
  void AfterInstallAnimation() override { closed.push_back(GetEngine().Time().time); }
  void FinalAnimaiton() override {}
};

class HoleTest : public SlotTest {
 protected:
  GameSortShapesSlot& hole = AddSlot<GameSortShapesSlot>();
};

// The moments build on each other: arrival and report at 0.18 s, closing 0.3 s later at 0.48 s,
// and the picture gone 0.1 s after that at 0.58 s. The tolerance of 0.011 allows for one frame of
// 0.01 s.
TEST_F(HoleTest, ThePieceArrivesAtPointOneEightTheHoleClosesAtPointFourEightThePieceIsGoneAtPointFiveEight) {
  auto* frame = slot.AddComponent<TimedFrame>();
  qe::GameObject& piece = Item("Star");
  qe::GameObject& picture = PictureOf(piece);
  // Larger than its final size, so that the check at 0.19 s proves the picture shrinks to 1 on the
  // way.
  picture.GetTransform().SetLocalScale({1.4f, 1.4f, 1});
  const double start = Now();

  hole.InstallItem(piece);
  EXPECT_EQ(piece.GetTransform().Parent(), &slot.GetTransform());
  Frames(1);
  ASSERT_EQ(frame->opened.size(), 1u);  // the next frame
  EXPECT_NEAR(frame->opened[0], start + 0.01, 1e-6);

  RunUntil(start, 0.17);
  EXPECT_TRUE(controller.installed.empty());
  RunUntil(start, 0.19);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_NEAR(controller.installed[0].second, start + 0.18, 0.011);
  EXPECT_EQ(piece.Tag(), ItemTags::kInstalled);
  EXPECT_TRUE(Sounding("right"));
  EXPECT_NEAR(piece.GetTransform().Position().x, -3, 1e-4);
  EXPECT_NEAR(piece.GetTransform().Position().y, 0, 1e-4);
  EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1, 0.05);

  RunUntil(start, 0.5);
  ASSERT_EQ(frame->closed.size(), 1u);
  EXPECT_NEAR(frame->closed[0], start + 0.48, 0.011);
  // At 0.5 s the fade is only just under way, so the picture has to be partly visible still.
  EXPECT_GT(picture.GetComponent<qe::SpriteRenderer>()->color.a, 0);

  RunUntil(start, 0.6);
  EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, 0);
  QuilloryApp::testing::ExpectNear(picture.GetComponent<qe::SpriteRenderer>()->color, qe::Color::White().WithAlpha(0));
  // Counted again at the end, so that a second opening or closing during the fade would be
  // noticed.
  EXPECT_EQ(frame->opened.size(), 1u);
  EXPECT_EQ(frame->closed.size(), 1u);
}

TEST_F(HoleTest, AHoleWithoutFrameStillTakesThePiece) {
  qe::GameObject& piece = Item("Star");
  hole.InstallItem(piece);
  // Past 0.58 s, so the closing step has also been reached with no frame there to call.
  RunUntil(Now(), 0.6);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(piece.Tag(), ItemTags::kInstalled);
}

TEST_F(HoleTest, APieceWithoutItsPictureIsLoggedAndReportedAtOnce) {
  qe::LogCapture log;
  auto* frame = slot.AddComponent<TimedFrame>();
  qe::GameObject& bare = Box("Bare", {5, 2, 0}, {1.6f, 1.6f});
  hole.InstallItem(bare);
  // No frame has run since InstallItem, so the report must come from within that call, and its
  // time equals the present moment exactly.
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].second, Now());
  EXPECT_EQ(bare.Tag(), ItemTags::kInstalled);
  EXPECT_TRUE(log.Contains("Slot: item Bare has no \"item-1\" picture"));
  // A second is longer than the whole way in, so an opening that was merely delayed would show up
  // too.
  RunUntil(Now(), 1);
  EXPECT_TRUE(frame->opened.empty());  // nothing went in
}

}  // namespace
}  // namespace QuilloryApp::GameSortShapes::testing
