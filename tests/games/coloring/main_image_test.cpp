// A picture's parts and what it answers about them, on pictures built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/framework_fixture.h"
#include "games/coloring/game_coloring_main_image_prefab.h"

namespace QuilloryApp::ColoringGame {
namespace {

using Colors = ImageColorList::Colors;
using QuilloryApp::testing::ExpectNear;

class MainImageTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  // A picture whose parts have these target colours, in child order.
  GameColoringMainImagePrefab& Picture(const std::vector<Colors>& colours) {
    qe::GameObject* root = engine.CreateObject("picture");
    auto* picture = root->AddComponent<GameColoringMainImagePrefab>();
    for (std::size_t i = 0; i < colours.size(); ++i) {
      qe::GameObject* part = engine.CreateObject("part-" + std::to_string(i), &root->GetTransform());
      part->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
      part->AddComponent<qe::SpriteRenderer>();
      part->AddComponent<qe::PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {0, 1}};
      engine.CreateObject("color", &part->GetTransform())->AddComponent<ImageColorList>()->imageColor = colours[i];
    }
    engine.CreateObject("outline", &root->GetTransform())->AddComponent<qe::SpriteRenderer>();
    return *picture;
  }
};

TEST_F(MainImageTest, UniqueColoursComeInOrderOfFirstAppearance) {
  GameColoringMainImagePrefab& picture =
      Picture({Colors::SeaRed, Colors::SeaBlue, Colors::SeaRed, Colors::None, Colors::SeaGreen, Colors::SeaBlue});
  EXPECT_EQ(picture.GetUniqueColors(),
            (std::vector<Colors>{Colors::SeaRed, Colors::SeaBlue, Colors::None, Colors::SeaGreen}));
  EXPECT_TRUE(picture.IsColorExist(Colors::SeaGreen));
  EXPECT_FALSE(picture.IsColorExist(Colors::SeaYellow));
  // The hint goes to the first colour child of that colour, in child order.
  EXPECT_EQ(picture.GetHintImageByColor(Colors::SeaBlue),
            &picture.GetTransform().Find("part-1/color")->GetGameObject());
  EXPECT_EQ(picture.GetHintImageByColor(Colors::SeaYellow), nullptr);
}

// Completion asks that no part waits for a colour; a picture without any part has nothing to wait
// for either, and one whose parts were all authored as coloured is complete from the start.
TEST_F(MainImageTest, APictureIsCompleteWhenNoPartWaitsForAColour) {
  struct Case {
    std::vector<Colors> parts;
    bool complete;
  };
  const Case cases[] = {
      {{}, true},
      {{Colors::None}, true},
      {{Colors::None, Colors::None}, true},
      {{Colors::None, Colors::SeaBlue}, false},
      {{Colors::SeaBlue}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts.size());
    EXPECT_EQ(Picture(c.parts).IsImageCompleted(), c.complete);
  }
}

TEST_F(MainImageTest, ColouringSetsThePartsOnlyAndCollidersGo) {
  GameColoringMainImagePrefab& picture = Picture({Colors::AsiaBlue, Colors::None});
  auto colourOf = [&](const char* path) {
    return picture.GetTransform().Find(path)->GetGameObject().GetComponent<qe::SpriteRenderer>()->color;
  };
  picture.GetTransform().Find("outline")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color =
      qe::Color::Black();

  picture.SetColored(true);
  ExpectNear(colourOf("part-0"), ImageColorList::GetColor(Colors::AsiaBlue));
  ExpectNear(colourOf("part-1"), qe::Color::White());
  ExpectNear(colourOf("outline"), qe::Color::Black());  // not a part
  picture.SetColored(false);
  ExpectNear(colourOf("part-0"), qe::Color::White());

  picture.SetOutlineVisible(false);
  EXPECT_FLOAT_EQ(colourOf("outline").a, 0);
  picture.SetBackgroundVisible(false);  // no "bg" child: nothing happens

  picture.RemoveAllPolygonColliders();
  Frames(1);
  EXPECT_TRUE(picture.GetGameObject().GetComponentsInChildren<qe::PolygonCollider2D>(true).empty());
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame
