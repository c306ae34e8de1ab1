// The colouring game on its fixture scene: the pots, a tap on a part, the hints, a used-up pot and
// the end of the picture, through real taps on the virtual clock.
#include "games/coloring/game_coloring.h"

#include <gtest/gtest.h>

#include "coloring_fixture.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/reward/balloons.h"
#include "framework/reward/end_popup_prefab.h"

namespace QuilloryApp::ColoringGame::testing {
namespace {

using QuilloryApp::testing::ExpectNear;

TEST_F(ColoringTest, StartLaysOutOnePotPerColourWithTheFirstSelected) {
  Open();
  EXPECT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaBlue, Colors::SeaRed}));
  EXPECT_EQ(game->paletteItems.size(), 2u);
  EXPECT_EQ(game->selectedPalette.Get(), &Pot(0));
  EXPECT_TRUE(Pot(0).IsSelected());
  EXPECT_TRUE(Pot(0).GetTransform().Find("selectedSprite")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Pot(1).GetTransform().Find("selectedSprite")->GetGameObject().ActiveSelf());
  ExpectNear(Pot(1).GetTransform().Find("coloredSprite")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color,
             ImageColorList::GetColor(Colors::SeaRed));
  // Stacked on the column, the first on top, centred on the shelf.
  EXPECT_GT(Pot(0).GetTransform().LocalPosition().y, Pot(1).GetTransform().LocalPosition().y);
  EXPECT_NEAR(Pot(0).GetTransform().LocalPosition().y, -Pot(1).GetTransform().LocalPosition().y, 1e-4);

  // The picture to colour: white parts, no background, no skeleton yet.
  ExpectNear(Part("part-a").GetComponent<qe::SpriteRenderer>()->color, qe::Color::White());
  EXPECT_FLOAT_EQ(Part("bg").GetComponent<qe::SpriteRenderer>()->color.a, 0);
  EXPECT_FALSE(Part("skeleton").ActiveSelf());
  // The model in the preview: the finished colours, no colliders, its outline and background hidden.
  GameColoringMainImagePrefab* model = Preview().mainImage.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetTransform().Parent(), &Preview().GetTransform());
  EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 0.4f);
  ExpectNear(model->GetTransform().Find("part-b")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color,
             ImageColorList::GetColor(Colors::SeaRed));
  EXPECT_TRUE(model->GetGameObject().GetComponentsInChildren<qe::PolygonCollider2D>(true).empty());
  EXPECT_FLOAT_EQ(model->GetTransform().Find("outline")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color.a,
                  0);
  EXPECT_EQ(model->GetTransform().Find("outline")->GetGameObject().GetComponent<qe::SpriteRenderer>()->sortingOrder,
            1000);
  EXPECT_EQ(Preview().outline.Get()->GetComponent<qe::SpriteRenderer>()->sprite->name, "none-coloring-outline-preview");
}

TEST_F(ColoringTest, ARightTapPaintsThePartOnceAndAColouredPartTakesNoTap) {
  Open();
  qe::GameObject& part = Part("part-a");
  TapPart(part);
  EXPECT_TRUE(Sounding("right"));
  EXPECT_EQ(part.GetComponent<qe::PolygonCollider2D>(), nullptr);
  EXPECT_EQ(GameColoringMainImagePrefab::ColorOfPart(part)->imageColor, Colors::None);
  const double start = Now();
  RunUntil(start, 0.3);
  ExpectNear(part.GetComponent<qe::SpriteRenderer>()->color, ImageColorList::GetColor(Colors::SeaBlue));

  RunUntil(Now(), 0.4);  // the sound is over
  TapPart(part);
  EXPECT_FALSE(Sounding("right"));
  EXPECT_FALSE(Sounding("wrong"));
  EXPECT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaBlue, Colors::SeaRed}));  // part-c still waits
}

TEST_F(ColoringTest, AWrongTapSoundsWrongAndPointsTheHintAtAPartOfTheSelectedColour) {
  Open();
  TapPart(Part("part-b"));  // SeaRed while SeaBlue is selected
  EXPECT_TRUE(Sounding("wrong"));
  EXPECT_NE(Part("part-b").GetComponent<qe::PolygonCollider2D>(), nullptr);
  const qe::Vec3 hinted = Part("part-a").GetTransform().GetChild(0)->Position();
  EXPECT_NEAR(Finger().GetTransform().Position().x, hinted.x, 1e-4);
  EXPECT_NEAR(Finger().GetTransform().Position().y, hinted.y, 1e-4);

  // Once part-a is coloured, the hint goes to the other SeaBlue part.
  TapPart(Part("part-a"));
  TapPart(Part("part-b"));
  const qe::Vec3 next = Part("part-c").GetTransform().GetChild(0)->Position();
  EXPECT_NEAR(Finger().GetTransform().Position().x, next.x, 1e-4);
  EXPECT_NEAR(Finger().GetTransform().Position().y, next.y, 1e-4);
}

// Hints come 8 s after the start and every 8 s; picking the pot in use changes nothing, picking
// another one sounds and starts the 8 s again.
TEST_F(ColoringTest, PickingTheSelectedPotKeepsTheHintPickingAnotherRestartsIt) {
  const double start = Now();
  Open();
  auto hinted = [&] { return Finger().GetTransform().Position().y < 1000; };  // fetched from its parking place
  RunUntil(start, 5);
  TapOn(Pot(0).GetGameObject());
  EXPECT_FALSE(Sounding("click"));
  EXPECT_NEAR(TimeWhen(hinted) - start, 8, 0.03);

  RunUntil(Now(), 1);
  const double picked = Now();
  TapOn(Pot(1).GetGameObject());
  EXPECT_TRUE(Sounding("click"));
  EXPECT_EQ(game->selectedPalette.Get(), &Pot(1));
  EXPECT_FALSE(Pot(0).IsSelected());
  Finger().GetTransform().SetPosition({10000, 100000, 0});
  EXPECT_NEAR(TimeWhen(hinted) - picked, 8, 0.03);
  // The hint shows the new colour's part.
  EXPECT_NEAR(Finger().GetTransform().Position().x, Part("part-b").GetTransform().GetChild(0)->Position().x, 1e-4);
}

TEST_F(ColoringTest, AUsedUpPotShrinksAwayWithoutItsColliderAndTheColumnClosesUp) {
  Open();
  GameColoringPalette& blue = Pot(0);
  GameColoringPalette& red = Pot(1);
  TapPart(Part("part-a"));
  EXPECT_EQ(PotColours().size(), 2u);
  TapPart(Part("part-c"));
  const double used = Now() - 0.01;  // the frame of the press

  EXPECT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaRed}));
  EXPECT_EQ(game->selectedPalette.Get(), &red);
  EXPECT_TRUE(red.IsSelected());
  EXPECT_EQ(blue.GetGameObject().GetComponent<qe::Collider2D>(), nullptr);
  // A tap on the shrinking pot reaches nothing: no sound, the selection stays.
  TapOn(blue.GetGameObject());
  EXPECT_FALSE(Sounding("click"));
  EXPECT_EQ(game->selectedPalette.Get(), &red);

  RunUntil(used, 0.15);
  EXPECT_NEAR(blue.GetTransform().LocalScale().x, 0, 1e-4);
  EXPECT_LT(red.GetTransform().LocalPosition().y, -1e-3);  // still rising to the middle
  RunUntil(used, 0.2);
  EXPECT_NEAR(red.GetTransform().LocalPosition().y, 0, 1e-4);
}

TEST_F(ColoringTest, TheLastPartEndsThePictureOnTime) {
  Open();
  ColourAll(Colors::SeaBlue);
  const double previewY = Preview().GetTransform().Position().y;
  ColourAll(Colors::SeaRed);
  const double done = Now() - 0.01;  // the frame of the last press
  EXPECT_TRUE(Pots().GetCurrentItems().empty());
  EXPECT_EQ(Preview().GetGameObject().GetComponent<qe::BoxCollider2D>(), nullptr);

  EXPECT_NEAR(TimeWhen([&] { return Sounding("fanfare"); }) - done, 0.2, 0.015);
  RunUntil(done, 0.49);
  // In-sine, halfway in time (the fall moved first in the frame of the tap): 1 − cos(π/4) of the way.
  EXPECT_NEAR(Preview().GetTransform().Position().y, previewY + (-8 - previewY) * (1 - std::cos(3.14159265 / 4)), 0.05);
  const double skeleton = TimeWhen([&] { return Part("skeleton").ActiveSelf(); });
  EXPECT_NEAR(skeleton - done, 0.6, 0.015);
  EXPECT_FALSE(Part("part-a").ActiveSelf());
  EXPECT_FALSE(Part("outline").ActiveSelf());
  const qe::TrackEntry* out = Part("skeleton").GetComponent<qe::SkeletonAnimation>()->State().GetCurrent(1);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetAnimation().name, "out");
  EXPECT_TRUE(out->loop);
  RunUntil(done, 1);
  EXPECT_NEAR(Preview().GetTransform().Position().y, -8, 1e-4);

  const double popup = TimeWhen([&] { return engine.FindObjectOfType<EndPopupPrefab>() != nullptr; });
  EXPECT_NEAR(popup - done, 2.1, 0.015);
  EXPECT_NE(engine.FindObjectOfType<Balloons>(), nullptr);
}

TEST_F(ColoringTest, APreviewTapTakesItToTheCentreAndBackIgnoringTapsOnTheWay) {
  Open();
  GameColoringImagePreview& preview = Preview();
  const qe::Vec3 corner = preview.GetTransform().Position();
  auto side = [&] { return preview.GetGameObject().GetComponent<qe::BoxCollider2D>()->size.x; };
  TapOn(preview.GetGameObject());
  const double moved = Now() - 0.01;
  EXPECT_TRUE(preview.isAnimated);
  EXPECT_FALSE(preview.isInCorner);
  RunUntil(moved, 0.2);
  TapAt(preview.GetTransform().Position());  // on its way: ignored
  EXPECT_FALSE(preview.isInCorner);
  RunUntil(moved, 0.41);
  EXPECT_NEAR(preview.GetTransform().Position().x, 0, 1e-4);
  EXPECT_FALSE(preview.isAnimated);
  EXPECT_FLOAT_EQ(side(), 7.8f);
  EXPECT_NEAR(preview.mainImage.Get()->GetTransform().LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(preview.bg.Get()->GetTransform().LocalScale().x, 2.5, 1e-4);
  // Large, over the picture: a tap there is the preview's, not the part's.
  TapPart(Part("part-a"));
  EXPECT_FALSE(Sounding("right"));
  EXPECT_NE(Part("part-a").GetComponent<qe::PolygonCollider2D>(), nullptr);
  RunUntil(Now(), 0.41);
  EXPECT_TRUE(preview.isInCorner);
  EXPECT_NEAR(preview.GetTransform().Position().x, corner.x, 1e-4);
  EXPECT_FLOAT_EQ(side(), 3.2f);
  EXPECT_FLOAT_EQ(preview.outline.Get()->GetComponent<qe::SpriteRenderer>()->color.a, 1);
}

// The end of the picture while the preview moves to the centre: the move ends where it is, so the
// preview falls straight down and the move's end (which sizes the collider) never runs.
TEST_F(ColoringTest, TheEndStopsThePreviewsMoveBeforeItsColliderGoes) {
  Open();
  ColourAll(Colors::SeaBlue);  // SeaRed is selected now; part-b is the last part
  TapOn(Preview().GetGameObject());
  RunUntil(Now(), 0.05);
  TapPart(Part("part-b"));
  ASSERT_TRUE(picture->IsImageCompleted());
  const double done = Now() - 0.01;
  const float x = Preview().GetTransform().Position().x;
  EXPECT_LT(x, -1);  // far from the centre it was heading for
  EXPECT_EQ(Preview().GetGameObject().GetComponent<qe::BoxCollider2D>(), nullptr);

  RunUntil(done, 1);
  EXPECT_NEAR(Preview().GetTransform().Position().x, x, 1e-4);
  EXPECT_NEAR(Preview().GetTransform().Position().y, -8, 1e-4);
  EXPECT_TRUE(Preview().isAnimated);  // the move never reported its end
  EXPECT_EQ(Preview().GetGameObject().GetComponent<qe::BoxCollider2D>(), nullptr);
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame::testing
