// The pack gallery scene on the virtual clock: the page of the current pack, the background
// cross-fade, the page size by screen class, a tap on an icon with "Biom", and the back button.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "session/game_manager.h"
#include "shell/gallery/gallery_scroll.h"
#include "shipped_scene_fixture.h"

namespace quillory {
namespace {

using QuilloryApp::GalleryScroll;
using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::Pack;

// Opens the gallery for a chosen pack and screen size, and reads backgrounds and icons through the
// scene's own scroll component.
class GallerySceneTest : public testing::ShippedSceneTest {
 protected:
  // Screen size and pack are set before the load because the scene picks its page size and first
  // page from them. It may be called repeatedly in one test; the gallery pointer is then replaced,
  // and references taken from the earlier scene must not be used.
  void Open(Pack pack, int width = 1920, int height = 1080) {
    engine.Screen().width = width;
    engine.Screen().height = height;
    GameManager::SetCurrentPack(pack);
    ASSERT_TRUE(engine.LoadScene("Gallery"));
    Frames(2);
    gallery = engine.FindObjectOfType<GalleryScroll>();
    ASSERT_NE(gallery, nullptr);
  }
  // Returns -1 for a background that is switched off, which keeps it apart from an active one
  // faded to 0. An unknown pack name throws from the map lookup.
  float Opacity(const std::string& pack) {
    qe::GameObject* background = gallery->backgrounds.at(pack).Get();
    if (!background->ActiveSelf()) return -1;
    return background->GetComponent<qe::SpriteRenderer>()->color.a;
  }
  // The icon is looked up by its level name among the children of that pack's page, so the same
  // level on another page cannot be returned.
  qe::GameObject& Icon(Pack pack, const char* level) {
    return gallery->PageOf(pack)->GetTransform().Find(level)->GetGameObject();
  }
  GalleryScroll* gallery = nullptr;
};

TEST_F(GallerySceneTest, ItOpensOnTheCurrentPackWithOnlyItsBackground) {
  Open(Pack::Desert);
  EXPECT_EQ(gallery->GetCurrentObjectInCenter()->Tag(), "desert");
  EXPECT_NEAR(GalleryScroll::WorldPositionOf(*gallery->GetCurrentObjectInCenter()).x, 0, 1e-3);
  EXPECT_FLOAT_EQ(Opacity("desert"), 1);
  // With Desert these are all eight packs, so exactly one background may be active.
  for (const char* other : {"arctic", "asia", "city", "jungle", "sea", "space", "wild-west"})
    EXPECT_EQ(Opacity(other), -1) << other << " is active";
}

TEST_F(GallerySceneTest, HalfwayBetweenTwoPagesBothBackgroundsAreHalfVisible) {
  Open(Pack::Sea);
  auto* content = gallery->scrollRect->GetComponent<qe::RectTransform>();
  // Half a view width in canvas units is half the way to the next page. For a view 10 units high
  // at 16:9 this gives 17.78 / 2 * 108 = 960.
  const float half = qe::Camera::Main(engine).ViewWidth() / 2 * 108;  // canvas units of a world unit
  const qe::Vec2 centred = content->anchoredPosition;
  struct Case {
    float offset;
    const char* neighbour;
  };
  // Sea is the second page: the first page (Space) is before it, Desert after it.
  for (const Case& c : {Case{-half, "desert"}, Case{half, "space"}}) {
    // Each case is offset from the saved centred position, not from the previous case. A negative
    // offset moves the content left and brings in the page after Sea; a positive one brings in the
    // page before it.
    content->anchoredPosition = centred + qe::Vec2{c.offset, 0};
    Frames(1);
    EXPECT_NEAR(Opacity("sea"), 0.5f, 1e-3) << c.neighbour;
    EXPECT_NEAR(Opacity(c.neighbour), 0.5f, 1e-3) << c.neighbour;
  }
}

TEST_F(GallerySceneTest, PagesAreBuiltLargerOnPhonesThanOnTablets) {
  struct Case {
    int width, height;
    float factor;
  };
  // The canvas is 1080 high, so 2048x1536 makes it 1440 wide and the page 1242 + 198 / 2 = 1341.
  // At 1920x1080 the page is 1242 + 678 / 2 = 1581, times 1.2 = 1897.2. At 2340x1080 it is 1791,
  // times 1.2 = 2149.2.
  for (const Case& c : {Case{2048, 1536, 1}, Case{1920, 1080, 1.2f}, Case{2340, 1080, 1.2f}}) {
    Open(Pack::Space, c.width, c.height);
    const qe::GameObject& page = *gallery->PageOf(Pack::Space);
    const float canvasWidth = 1080.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
    const float pageWidth = 1242 + (canvasWidth - 1242) * 0.5f;
    EXPECT_NEAR(page.GetComponent<qe::RectTransform>()->sizeDelta.x, c.factor * pageWidth, 0.5f) << c.width;
    // The factor is applied twice over, to the page's width above and to its scale here, so a
    // change to one must keep the other in mind.
    EXPECT_FLOAT_EQ(page.GetTransform().LocalScale().x, c.factor) << c.width;
  }
}

TEST_F(GallerySceneTest, TappingAnIconChoosesItsGameAndBiomHoldsThePagePlace) {
  Open(Pack::Arctic);
  qe::GameObject& icon = Icon(Pack::Arctic, "sort-colors");
  EXPECT_EQ(icon.GetComponent<qe::Image>()->sprite->name, "gallery-icon-arctic-sort-colors");
  // Another level is made current first, so SortColors below can only have been set by the tap.
  GameManager::SetCurrentLevel(Level::Coloring);
  auto& input = engine.System<qe::InputSystem>();
  // Press and release are given separate frames here, unlike a plain tap, so that the darkened
  // icon can be observed between them.
  input.InjectPointerDown(ScreenPointOf(icon));
  Frames(1);
  EXPECT_FLOAT_EQ(icon.GetComponent<qe::Image>()->color.r, 0.9f);
  input.InjectPointerUp(ScreenPointOf(icon));
  Frames(1);
  EXPECT_FLOAT_EQ(icon.GetComponent<qe::Image>()->color.r, 1);
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Arctic);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortColors);
  // The gallery stores the page's place as text, while the main menu stores a pack name under the
  // same key, so a reader of the key has to expect both forms.
  EXPECT_EQ(engine.System<qe::Preferences>().GetString("Biom"), "4");
  TimeWhen([&] { return engine.ActiveScene().Name() != "Gallery"; }, 1);
  // The scene name is made of the level and the pack together, so this checks both choices at
  // once.
  EXPECT_EQ(engine.ActiveScene().Name(), "GameSortColorsArctic");
}

TEST_F(GallerySceneTest, TheBackButtonReturnsToTheMainMenu) {
  Open(Pack::City);
  qe::GameObject* back = engine.Find("BackButton");
  ASSERT_NE(back, nullptr);
  Tap(ScreenPointOf(*back));
  TimeWhen([&] { return engine.ActiveScene().Name() != "Gallery"; }, 1.5);
  EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
}

}  // namespace
}  // namespace quillory
