// When a sort-by-type round ends, what the shelf does in between, and where the hint points.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/base_scene_animation.h"
#include "games/sort/types/types_game_fixture.h"

namespace QuilloryApp::GameSortTypes::testing {
namespace {

// A round outro that reports only when the test says so.
class HeldRoundOutro : public BaseSceneAnimation {
 public:
  int plays = 0;
  // Playing schedules no report, so the controller stays in the waiting state until `Report` is
  // called.
  void Play() override { ++plays; }
  qe::Routine AnimationFinished(float dt) override {
    // The report reaches the controller through this callback, which is why a test must set
    // `gameController` on the outro before the game starts.
    return ReportAfter(dt, &BaseGameController::OnRoundOutroAnimationFinished);
  }
  void Report() { FinishIn(0); }
};

class TypesRoundTest : public TypesGameTest {
 protected:
  // The items exist before `Play` hands them to rounds. Two shells for Left make a round with
  // something left on the shelf after the first sort, and the fish forms a round of one.
  TypesRoundTest() {
    shells = {&Item("ShellA", {-5, 2, 0}, left), &Item("ShellB", {-5, -2, 0}, left)};
    fish = &Item("Fish", {5, 2, 0}, right);
  }
  // Releasing exactly at `positionOnScene` lands outside the shelf's band and nearest the item's
  // own group, so the release counts as right.
  void Sort(GameSortTypesItem& item) {
    DragAndRelease(item, item.positionOnScene);
    RunUntil(Now(), 0.8);  // home, and the shelf closed up
  }
  Round FirstRound() const { return Round{{&shells[0]->GetGameObject(), &shells[1]->GetGameObject()}}; }
  Round SecondRound() const { return Round{{&fish->GetGameObject()}}; }

  std::vector<GameSortTypesItem*> shells;
  GameSortTypesItem* fish;
};

TEST_F(TypesRoundTest, TheRoundEndsWhenEveryItemOfTheShelfIsInstalledAndTheNextComesHalfASecondLater) {
  Play({FirstRound(), SecondRound()});
  Sort(*shells[0]);
  EXPECT_EQ(game.currentRound, 1);
  EXPECT_EQ(shells[1]->GetGameObject().Tag(), ItemTags::kFree);
  EXPECT_NEAR(shells[1]->GetTransform().Position().y, 0, 1e-3);  // the shelf closed up around it

  DragAndRelease(*shells[1], shells[1]->positionOnScene);
  // The half second is measured from the moment the tag changes, not from the release, because the
  // flight home lies between them.
  const double reported = TimeWhen([&] { return shells[1]->GetGameObject().CompareTag(ItemTags::kInstalled); });
  // Installing the last item doesn't end the round at once; it still counts as started here.
  EXPECT_TRUE(game.roundStarted);
  const double next = TimeWhen([&] { return game.currentRound == 2; });
  EXPECT_NEAR(next - reported, 0.5, 0.015);
  EXPECT_EQ(fish->GetGameObject().Tag(), ItemTags::kFree);
}

TEST_F(TypesRoundTest, WithARoundOutroTheNextRoundWaitsForItsReport) {
  auto* outro = engine.CreateObject("RoundOutro")->AddComponent<HeldRoundOutro>();
  outro->gameController = &game;
  game.roundOutroAnimaiton = &outro->GetGameObject();
  Play({FirstRound(), SecondRound()});
  Sort(*shells[0]);
  Sort(*shells[1]);
  EXPECT_EQ(outro->plays, 1);
  // Three seconds is far beyond the half second that a round without an outro waits, so staying in
  // round 1 shows that the outro's report is what holds the game.
  RunUntil(Now(), 3);
  EXPECT_EQ(game.currentRound, 1);

  outro->Report();
  RunUntil(Now(), 0.15);
  EXPECT_EQ(game.currentRound, 2);
  EXPECT_EQ(outro->plays, 1);
}

TEST_F(TypesRoundTest, ItemsThatDidNotFitComeOnAsThePlacedOnesLeave) {
  // Items of 1.8 with a space of 0.4 fit the 10-unit screen less two spaces four at a time.
  Round five = FirstRound();
  for (const char* name : {"ShellC", "ShellD", "ShellE"})
    five.items.emplace_back(&Item(name, {-6, 0, 0}, left).GetGameObject());
  Play({five});
  // The usable length is 10 - 2 * 0.4 = 9.2. Four items with three gaps take 4 * 1.8 + 3 * 0.4 =
  // 8.4, while five with four gaps would take 10.6.
  ASSERT_EQ(shelf.GetCurrentItems().size(), 4u);
  // The item left over is found by elimination, so the test doesn't depend on which one the shelf
  // chose to hold back.
  const auto waiting = std::find_if(five.items.begin(), five.items.end(), [&](const auto& item) {
    return std::find(shelf.GetCurrentItems().begin(), shelf.GetCurrentItems().end(), item) ==
           shelf.GetCurrentItems().end();
  });
  ASSERT_NE(waiting, five.items.end());
  const GameSortTypesItem& more = *waiting->Get()->GetComponent<GameSortTypesItem>();
  EXPECT_EQ(more.GetTransform().Position().y, -8);  // waiting below the screen
  Sort(*shelf.GetCurrentItems().front().Get()->GetComponent<GameSortTypesItem>());
  EXPECT_EQ(more.GetGameObject().Tag(), ItemTags::kFree);
  EXPECT_GT(more.GetTransform().Position().y, -5);  // on the shelf, in view
  // The round may not end while items that came on late are still to be sorted.
  EXPECT_EQ(game.currentRound, 1);
}

TEST_F(TypesRoundTest, TheHintDragsFromTheFirstItemOnTheShelfToItsHome) {
  Play({FirstRound()});
  game.ShowHint();
  const qe::GameObject* finger = engine.Find("hint-sprite");
  ASSERT_NE(finger, nullptr);
  const auto& first = *shelf.GetCurrentItems().front().Get()->GetComponent<GameSortTypesItem>();
  // Taken as a copy before the finger moves, to compare with its starting place.
  const qe::Vec3 from = first.GetTransform().Position();
  Frames(2);
  EXPECT_NEAR(finger->GetTransform().Position().x, from.x, 1e-3);
  RunUntil(Now(), 3);
  EXPECT_NEAR(finger->GetTransform().Position().x, first.positionOnScene.x, 1e-3);
  EXPECT_NEAR(finger->GetTransform().Position().y, first.positionOnScene.y, 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::GameSortTypes::testing
