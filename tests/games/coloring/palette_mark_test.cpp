// The pots' marks: a pot shows the mark its template lists for its colour, hides the "mark" child
// for a colour without one, and a template with no "mark" child plays as before. The fixture's pot
// lists the SeaBlue mark only.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "coloring_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace QuilloryApp::ColoringGame::testing {
namespace {

qe::GameObject* MarkOf(GameColoringPalette& pot) {
  qe::Transform* mark = pot.GetTransform().Find("mark");
  return mark ? &mark->GetGameObject() : nullptr;
}

TEST_F(ColoringTest, APotShowsItsColoursMarkAndHidesTheMarkOfAColourWithoutOne) {
  Open();
  ASSERT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaBlue, Colors::SeaRed}));

  qe::GameObject* blue = MarkOf(Pot(0));
  ASSERT_NE(blue, nullptr);
  EXPECT_TRUE(blue->ActiveSelf());
  const qe::SpriteRef& shown = blue->GetComponent<qe::SpriteRenderer>()->sprite;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name, "coloring-mark-SeaBlue");

  qe::GameObject* red = MarkOf(Pot(1));
  ASSERT_NE(red, nullptr);
  EXPECT_FALSE(red->ActiveSelf());
}

class PotTemplateTest : public ColoringTest {
 protected:
  // Replaces the fixture's pot (this folder is searched first) with one whose children are `children`.
  void UsePot(const std::string& children) {
    const std::string pot = R"({"format": 1, "root": {"name": "pot",
        "components": [{"type": "SpriteRenderer", "sprite": "fixture-coloring-pot", "sortingLayerName": "Shelf"},
                       {"type": "BoxCollider2D", "size": [1.2, 1.2]}, {"type": "ImageColorList"},
                       {"type": "GameColoringPalette", "marks": ["coloring-mark-SeaBlue", "coloring-mark-SeaRed"]}],
        "children": [{"name": "coloredSprite", "components": [{"type": "SpriteRenderer",
                      "sprite": "fixture-coloring-paint"}]},
                     {"name": "selectedSprite", "active": false}, )" +
                            children + "]}}";
    std::ofstream(root.Path() / "prefabs" / "FixtureColoringPot.json") << pot;
  }
};

TEST_F(PotTemplateTest, APotWithNoMarkChildIsTintedAndPlays) {
  UsePot(R"({"name": "glint"})");
  Open();
  ASSERT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaBlue, Colors::SeaRed}));
  EXPECT_EQ(MarkOf(Pot(1)), nullptr);
  QuilloryApp::testing::ExpectNear(
      Pot(1).GetTransform().Find("coloredSprite")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color,
      ImageColorList::GetColor(Colors::SeaRed));

  TapOn(Pot(1).GetGameObject());
  EXPECT_EQ(game->selectedPalette.Get(), &Pot(1));
  TapPart(Part("part-b"));
  EXPECT_TRUE(Sounding("right"));
}

TEST_F(PotTemplateTest, AMarkChildWithNothingToDrawItIsHidden) {
  UsePot(R"({"name": "mark"})");
  Open();
  for (std::size_t pot = 0; pot < 2; ++pot) {
    SCOPED_TRACE(pot);
    ASSERT_NE(MarkOf(Pot(pot)), nullptr);
    EXPECT_FALSE(MarkOf(Pot(pot))->ActiveSelf());
  }
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame::testing
