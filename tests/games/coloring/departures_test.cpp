// Pictures whose parts were authored as coloured already (`None`): such a part adds no pot and takes
// no tap, and a picture made of them only is complete from the start. The test's own picture
// replaces the fixture's (its folder is searched first).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "coloring_fixture.h"
#include "framework/reward/end_popup_prefab.h"

namespace QuilloryApp::ColoringGame::testing {
namespace {

class AuthoredColoursTest : public ColoringTest {
 protected:
  // The fixture's picture with its three parts' target colours replaced by these names.
  void UsePicture(const std::vector<std::string>& colours) {
    std::string parts;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      if (i) parts += ",";
      parts += R"({"name": "part-)" + std::to_string(i) + R"(", "transform": {"position": [)" +
               std::to_string(static_cast<int>(i) * 2 - 3) + R"(, 0]},
        "components": [{"type": "SpriteRenderer", "sprite": "fixture-coloring-square"},
                       {"type": "PolygonCollider2D", "points": [[-0.9, -0.9], [0.9, -0.9], [0.9, 0.9], [-0.9, 0.9]]}],
        "children": [{"name": "color", "components": [{"type": "ImageColorList", "imageColor": ")" +
               colours[i] + R"("}]}]})";
    }
    std::ofstream(root.Path() / "prefabs" / "coloring-game-none-image.json")
        << R"({"format": 1, "root": {"name": "coloring-game-none-image",
          "components": [{"type": "GameColoringMainImagePrefab"}],
          "children": [)"
        << parts << R"(, {"name": "skeleton", "active": false}]}})";
  }
};

TEST_F(AuthoredColoursTest, APartAuthoredColouredAddsNoPotAndTakesNoTap) {
  UsePicture({"None", "SeaGreen", "None"});
  Open();
  EXPECT_EQ(PotColours(), (std::vector<Colors>{Colors::SeaGreen}));
  EXPECT_EQ(game->selectedPalette.Get(), &Pot(0));

  TapPart(Part("part-0"));
  EXPECT_FALSE(Sounding("wrong"));
  EXPECT_FALSE(Sounding("right"));
  TapPart(Part("part-1"));
  EXPECT_TRUE(Sounding("right"));
  EXPECT_TRUE(picture->IsImageCompleted());
  TimeWhen([&] { return engine.FindObjectOfType<EndPopupPrefab>() != nullptr; }, 3);
  EXPECT_NE(engine.FindObjectOfType<EndPopupPrefab>(), nullptr);
}

TEST_F(AuthoredColoursTest, APictureWithNothingToColourEndsByItself) {
  UsePicture({"None", "None"});
  const double start = Now();
  Open();
  EXPECT_TRUE(PotColours().empty());
  EXPECT_EQ(game->selectedPalette.Get(), nullptr);
  TapPart(Part("part-0"));  // no pot to read: nothing happens
  EXPECT_FALSE(Sounding("wrong"));
  EXPECT_NEAR(TimeWhen([&] { return Sounding("fanfare"); }) - start, 0.2, 0.025);
  EXPECT_NEAR(TimeWhen([&] { return engine.FindObjectOfType<EndPopupPrefab>() != nullptr; }) - start, 2.1, 0.025);
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame::testing
