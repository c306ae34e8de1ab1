// The paging scroll view on the virtual clock: the ring, the neighbours, the snap after a swipe, the
// drag start rule, taps on the centred and on side cards, and the hooks around a press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "platform/wall_clock.h"
#include "scroll_fixture.h"
#include "shell/scroll/swipe_velocity.h"

namespace StageUtils::CustomScrollView::testing {
namespace {

using Heard = std::vector<std::string>;

int LeftOfCentre(RecordingScroll& view) {
  int left = 0;
  for (int i = 0; i < view.ChildCount(); ++i) left += MenuScrollview::WorldPositionOf(*view.ChildAt(i)).x < 0;
  return left;
}

TEST_F(ScrollTest, TheRingMovesOneCardAFrameAndSettlesInFourFramesWithFourOnEachSide) {
  RecordingScroll& view = MakeView();
  std::vector<int> left;
  for (int frame = 0; frame < 6; ++frame) {
    Frames(1);
    left.push_back(LeftOfCentre(view));
  }
  EXPECT_EQ(left, (std::vector<int>{1, 2, 3, 4, 4, 4}));
  EXPECT_NEAR(WorldX("1"), 0, 1e-4);  // the centred card counts on the right
  EXPECT_EQ(view.ChildAt(0)->Name(), "5");
  // Nearer the middle is drawn later on the right, and cards far off screen are hidden.
  EXPECT_GT(Card("1").GetComponent<qe::Canvas>()->sortingOrder, Card("2").GetComponent<qe::Canvas>()->sortingOrder);
  EXPECT_EQ(Card("1").GetComponent<qe::CanvasGroup>()->alpha, 1);
}

TEST_F(ScrollTest, NeighboursWrapRoundButRelativeOnesStopAtTheEnds) {
  RecordingScroll& view = MakeView();  // no frame: the children are "1" to "8" in order
  struct Case {
    const char* centred;
    const char* next;
    const char* previous;
    int relative;
    const char* relativeCard;
  };
  for (const Case& c : {Case{"8", "1", "7", 1, "nothing"}, Case{"1", "2", "8", -1, "nothing"},
                        Case{"3", "4", "2", 4, "7"}, Case{"6", "7", "5", -5, "1"}}) {
    view.ScrollToItem(&Card(c.centred), false, 0.3f);
    auto name = [](const qe::GameObject* card) { return std::string(card ? card->Name() : "nothing"); };
    EXPECT_EQ(name(view.GetNextObjectToCenter()), c.next) << c.centred;
    EXPECT_EQ(name(view.GetPreviousObjectToCenter()), c.previous) << c.centred;
    EXPECT_EQ(name(view.GetObjectRelativeToCenter(c.relative)), c.relativeCard) << c.centred;
  }
}

TEST_F(ScrollTest, ScrollToItemCentresACardAtOnceOrGlidingAndIgnoresAMissingOne) {
  RecordingScroll& view = MakeView();
  view.ScrollToItem(&Card("3"), true, 0.3f);  // laid out two cards from the start: 0.6 s
  RunUntil(Now(), 0.55);
  EXPECT_GT(std::abs(WorldX("3")), 0.01f);
  RunUntil(Now(), 0.1);
  EXPECT_NEAR(WorldX("3"), 0, 1e-4);
  view.ScrollToItem(&Card("2"), false, 0.3f);
  EXPECT_NEAR(WorldX("2"), 0, 1e-4);
  view.ScrollToItem(nullptr, false, 0.3f);
  EXPECT_EQ(Centred(), "2");
}

// A press stops a glide so the finger can take the cards; let go without a drag, the cards must not
// stay half way, where no card is centred and none can be chosen.
TEST_F(ScrollTest, ATapThatStopsAGlideLetsTheCardsGlideOnToTheNearestOne) {
  RecordingScroll& view = MakeView();
  Settle();
  view.ScrollToItem(&Card("3"), true, 0.3f);
  RunUntil(Now(), 0.3);  // half way to the third card
  ASSERT_GT(std::abs(WorldX("3")), 1.0f);
  Tap({10, 10});  // beside the cards
  Settle();
  EXPECT_NEAR(WorldX(Centred()), 0, 1e-3);
}

TEST_F(ScrollTest, ASlowDragReleasedAfterAPauseSnapsToTheNearestCard) {
  MakeView();
  Settle();
  for (bool pause : {false, true}) {
    const std::string from = Centred();
    Press(kMiddle);
    DragTo(kMiddle, kMiddle - qe::Vec2{400, 0}, 8);
    if (pause) RunUntil(Now(), 0.5);
    Release(kMiddle - qe::Vec2{400, 0});
    Settle();
    const int travelled = std::stoi(Centred()) - std::stoi(from);
    if (pause) {
      EXPECT_EQ(travelled, 1) << "the card 281 units right of the middle is the nearest";
    } else {
      EXPECT_GE((travelled + 8) % 8, 2) << "the swipe's speed carries it further";
    }
    EXPECT_NEAR(WorldX(Centred()), 0, 1e-3);
  }
}

TEST_F(ScrollTest, ASwipeToTheRightIsHeldToThreeCardsButOneToTheLeftIsNot) {
  MakeView();
  Settle();
  Press(kMiddle);
  DragTo(kMiddle, kMiddle + qe::Vec2{300, 0}, 2);  // 9000 pixels a second
  Release(kMiddle + qe::Vec2{300, 0});
  Settle();
  EXPECT_EQ(Centred(), "6") << "three cards before the first";
  Press(kMiddle);
  DragTo(kMiddle, kMiddle - qe::Vec2{300, 0}, 2);
  Release(kMiddle - qe::Vec2{300, 0});
  Settle();
  EXPECT_EQ(Centred(), "2") << "from 6 to the farthest card on the right: four cards on";
}

TEST_F(ScrollTest, TheSwipeSpeedIsMeasuredOnUnscaledTimeWhateverTheWallClockDoes) {
  MakeView();
  Settle();
  engine.SetTimeScale(0);  // a paused game: scaled time stands still, the finger does not
  auto& wallClock = engine.System<quillory::platform::WallClock>();
  // The device's clock set back an hour, or on a day, in the middle of the swipe.
  for (double step : {0.0, -3600.0, 86400.0}) {
    scroll->ScrollToItem(&Card("1"), false, 0.3f);
    Frames(4);
    Press(kMiddle);
    DragTo(kMiddle, kMiddle + qe::Vec2{150, 0}, 1);
    wallClock.Pin(wallClock.UnixSeconds() + step, 0);
    DragTo(kMiddle + qe::Vec2{150, 0}, kMiddle + qe::Vec2{300, 0}, 1);
    Release(kMiddle + qe::Vec2{300, 0});
    EXPECT_EQ(Centred(), "6") << step;
  }
}

TEST(SwipeVelocityTest, OnlyARecentShortGestureHasASpeed) {
  const std::vector<qe::Vec2> moved{{30, 0}, {30, 0}, {0, 0}};
  struct Case {
    std::vector<float> deltas;
    float speed;
  };
  for (const Case& c : {Case{{0.02f, 0.02f, 0.02f}, 1000}, Case{{0, 0, 0}, 0}, Case{{0.02f, 0.02f, 0.46f}, 0},
                        Case{{0.02f, 0.02f, 0.45f}, 60 / 0.49f}})
    EXPECT_NEAR(SwipeVelocity(moved, c.deltas, 0.5f).x, c.speed, 0.01f) << c.deltas.back();
}

TEST_F(ScrollTest, ADragStartsOnlyWhenItsFirstMoveIsWithinAFifthOfTheScreenWidth) {
  MakeView();
  Settle();
  // 0.2 × 1920 = 384 pixels; the moves go down the centred card, which is 820 high.
  struct Case {
    float firstMove;
    bool scrolls;
  };
  for (const Case& c : {Case{383, true}, Case{385, false}}) {
    scroll->heard.clear();
    const qe::Vec2 far = kMiddle + qe::Vec2{0, c.firstMove};
    Press(kMiddle);
    DragTo(kMiddle, far, 1);
    DragTo(far, far + qe::Vec2{2, 0}, 1);
    Release(far + qe::Vec2{2, 0});
    const bool clicked = !scroll->heard.empty() && scroll->heard.back() == "inner clicked 1";
    EXPECT_EQ(clicked, !c.scrolls) << c.firstMove;
    Settle();
  }
}

TEST_F(ScrollTest, ATapOnTheCentredCardClicksOnlyWithinItsRadiusOfTheCentre) {
  MakeView();
  Settle();
  // 0.085 of the screen height is 0.85 world units, 91.8 canvas units here.
  struct Case {
    float offset;
    bool clicks;
  };
  for (const Case& c : {Case{80, true}, Case{-90, true}, Case{95, false}}) {
    scroll->heard.clear();
    scroll->scrollRect->GetComponent<qe::RectTransform>()->anchoredPosition = {c.offset, 0};
    Tap(kMiddle + qe::Vec2{c.offset, 0});
    if (c.clicks) {
      EXPECT_EQ(scroll->heard, (Heard{"inner pressed inner", "pressed 1", "released 1", "inner released inner",
                                      "clicked 1", "inner clicked inner"}))
          << c.offset;
    } else {
      EXPECT_TRUE(scroll->heard.empty()) << c.offset;
      Settle();
      EXPECT_NEAR(WorldX("1"), 0, 1e-3) << "brought back to the centre";
    }
  }
}

TEST_F(ScrollTest, ATapOnASideCardScrollsToItAndClicksNothing) {
  MakeView();
  Settle();
  Tap(kMiddle + qe::Vec2{kDistance, 0});
  EXPECT_EQ(Centred(), "2");
  EXPECT_TRUE(scroll->heard.empty());
  Settle();
  EXPECT_NEAR(WorldX("2"), 0, 1e-3);
}

TEST_F(ScrollTest, PressingTheCentredCardAndDraggingReleasesItOnceAndClicksNothing) {
  MakeView();
  Settle();
  for (int moves : {4, 1}) {  // with one drag event the content never moved, yet the press ends
    scroll->heard.clear();
    Press(kMiddle + qe::Vec2{0, 150});
    DragTo(kMiddle + qe::Vec2{0, 150}, kMiddle + qe::Vec2{-12, 150}, moves);
    Release(kMiddle + qe::Vec2{-12, 150});
    EXPECT_EQ(scroll->heard, (Heard{"inner pressed 1", "pressed 1", "inner released 1", "released 1"})) << moves;
    Settle();
    EXPECT_EQ(Centred(), "1");
  }
}

TEST_F(ScrollTest, AVerticalLineGoesDownwardsAndSnapsAlongItsHeight) {
  RecordingScroll& view = MakeView(4, Orientation::Vertical);
  Frames(2);
  // The canvas matches the width here: 1080 units across 1920 pixels.
  const float pixelsPerUnit = 1920.0f / 1080.0f;
  const float below = MenuScrollview::WorldPositionOf(Card("2")).y;
  EXPECT_NEAR(below, -(820 + kGap) * pixelsPerUnit / 108, 1e-3);  // a card's height and the gap under the first
  EXPECT_EQ(view.ChildAt(0)->Name(), "1");                        // no ring: the order stays
  // A slow upward drag of more than half a card, held still before the finger lifts, brings the second up.
  const qe::Vec2 low{960, 1040}, high{960, 200};
  Press(low);
  DragTo(low, high, 10);
  RunUntil(Now(), 0.5);
  Release(high);
  Settle();
  EXPECT_EQ(Centred(), "2");
  EXPECT_NEAR(MenuScrollview::WorldPositionOf(Card("2")).y, 0, 1e-3);
}

TEST_F(ScrollTest, NothingAnswersTheFingerUntilTouchIsEnabled) {
  RecordingScroll& view = MakeView();
  Settle();
  view.SetTouchEnabled(false);
  Tap(kMiddle + qe::Vec2{kDistance, 0});
  Tap(kMiddle);
  EXPECT_EQ(Centred(), "1");
  EXPECT_TRUE(view.heard.empty());
}

}  // namespace
}  // namespace StageUtils::CustomScrollView::testing
