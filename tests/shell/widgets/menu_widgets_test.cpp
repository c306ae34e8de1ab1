// The small components of the menu scenes: the pulse, the wide Japanese title, the skeleton that
// starts late, the picture that bursts when pressed and the looping pop-up animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/input/input_system.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_reader.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/animation_activator.h"
#include "shell/widgets/gallery_scale.h"
#include "shell/widgets/item_click_pointer.h"
#include "shell/widgets/japanese_menu.h"
#include "shell/widgets/pop_up_animations.h"
#include "support/frame_stepping.h"

namespace {

using StageUtils::SoundManager::Audio::testing::AudioTest;

// Two looping animations that key different bones, and a third.
constexpr const char* kPopUpSkeleton = R"({"format": 1,
  "bones": [{"name": "root"}, {"name": "a", "parent": "root"}, {"name": "b", "parent": "root"}],
  "slots": [{"name": "body", "bone": "root", "image": "square"}],
  "animations": {"swing": {"duration": 1}, "blink": {"duration": 0.5}, "idle": {"duration": 2}}})";

// Puts each widget on a bare object with just the components it works on, runs the frame in which
// it starts, and reads the result from those components. The timed widgets are checked on the
// virtual clock at moments on either side of a change or at a known point of a swing. Graphic()
// gives the two skeleton tests a fresh graphic whose animations differ in length and have no keys,
// as only their names, tracks and looping matter. The base class supplies the engine and the
// audio, and must be built before the frame stepping that refers to the engine.
class MenuWidgetsTest : public AudioTest, protected qe::testing::FrameStepping {
 protected:
  MenuWidgetsTest() : FrameStepping(engine) {}

  qe::SkeletonGraphic& Graphic() {
    auto data = qe::ReadSkeletonData(kPopUpSkeleton, "pop-up", "pop-up.json", [](std::string_view name) {
      return qe::MakeSprite(std::string(name), {1, 1});
    });
    EXPECT_TRUE(data) << data.Message();
    auto* graphic = engine.CreateObject("skeleton")->AddComponent<qe::SkeletonGraphic>();
    graphic->SetSkeletonData(data.ValueOr({}));
    return *graphic;
  }
};

TEST_F(MenuWidgetsTest, GalleryScalePulsesToItsScaleAndBackForever) {
  qe::GameObject* icon = engine.CreateObject("icon");
  auto* pulse = icon->AddComponent<GalleryScale>();
  pulse->scale = 1.2f;
  pulse->duration = 0.5f;
  // A linear ease makes the scale between the ends easy to work out for the last check.
  pulse->ease = qe::Ease::Linear;
  const double start = Now();  // it starts, and begins to swing, in the next frame
  for (int swing = 1; swing <= 6; ++swing) {
    RunUntil(start, swing * 0.5);
    // A swing lasts 0.5 s. Odd ones end at the full scale and even ones back at 1: 1.2 at 0.5 s,
    // 1.0 at 1 s, 1.2 at 1.5 s.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, swing % 2 ? 1.2f : 1.0f, 1e-3) << swing;
  }
  // 3.25 s is halfway through the seventh swing, which goes up again: 1 + 0.2 × 0.5 = 1.1.
  RunUntil(start, 3.25);
  EXPECT_NEAR(icon->GetTransform().LocalScale().y, 1.1f, 1e-3);
}

TEST_F(MenuWidgetsTest, GalleryScaleEndsItsPulseWithItsObject) {
  qe::GameObject* icon = engine.CreateObject("icon");
  icon->AddComponent<GalleryScale>();
  engine.RunFrame();
  auto& tweens = engine.System<qe::TweenManager>();
  ASSERT_EQ(tweens.ActiveCount(), 1u);
  qe::Destroy(icon);
  // No frame runs in between: the tween must end with the object, or it would go on to scale
  // something that no longer exists.
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

struct JapaneseCase {
  const char* sprite;
  const char* systemLanguage;
  qe::Vec2 size;
};

// Only the first row has both the right sprite and a Japanese device. Each of the others misses
// one condition and must keep the size it was drawn with.
TEST_F(MenuWidgetsTest, JapaneseMenuWidensOnlyTheJapaneseWildWestTitleOnAJapaneseDevice) {
  const qe::Vec2 drawn{560, 140};
  for (const JapaneseCase c :
       {JapaneseCase{"title-wild-west(ja)", "Japanese", {1000, 200}},
        JapaneseCase{"title-wild-west(ja)", "English", drawn}, JapaneseCase{"title-wild-west", "Japanese", drawn},
        JapaneseCase{"title-space(ja)", "Japanese", drawn}}) {
    SCOPED_TRACE(std::string(c.sprite) + " " + c.systemLanguage);
    // Set before the frame below, in which the widget reads the language and sizes the title.
    engine.System<qe::Localization>().SetDevice({"", "", "", c.systemLanguage});
    qe::GameObject* title = engine.CreateObject("title");
    title->AddComponent<qe::RectTransform>()->sizeDelta = drawn;
    title->AddComponent<qe::Image>()->sprite = qe::MakeSprite(c.sprite, {5.6f, 1.4f});
    title->AddComponent<JapaneseMenu>();
    engine.RunFrame();
    EXPECT_EQ(title->GetComponent<qe::RectTransform>()->sizeDelta, c.size);
  }
}

TEST_F(MenuWidgetsTest, AnimationActivatorUnfreezesItsSkeletonAfterAFifthOfASecond) {
  qe::SkeletonGraphic& skeleton = Graphic();
  skeleton.freeze = true;
  engine.CreateObject("activator")->AddComponent<AnimationActivator>()->skeleton = &skeleton;
  engine.RunFrame();
  // Taken after the frame that starts the activator, so the delay is measured from its start. The
  // checks at 0.18 s and 0.22 s lie a little over one frame on either side of 0.2 s.
  const double start = Now();
  RunUntil(start, 0.18);
  EXPECT_TRUE(skeleton.freeze);
  RunUntil(start, 0.22);
  EXPECT_FALSE(skeleton.freeze);
}

TEST_F(MenuWidgetsTest, ItemClickPointerBurstsAtItselfSoundsAndHidesWhenPressed) {
  qe::GameObject* camera = engine.CreateObject("Main Camera");
  // The press is turned into a place in the world through the main camera, which is found by this
  // tag.
  camera->SetTag("MainCamera");
  camera->AddComponent<qe::Camera>();
  qe::GameObject* sparks = engine.CreateObject("sparks");
  auto* burst = sparks->AddComponent<qe::ParticleBurst>();
  qe::GameObject* item = engine.CreateObject("item");
  item->GetTransform().SetPosition({2, 1, 0});
  item->AddComponent<qe::BoxCollider2D>()->size = {2, 2};
  auto* sprite = item->AddComponent<qe::SpriteRenderer>();
  sprite->sprite = qe::MakeSprite("star", {2, 2});
  auto* source = item->AddComponent<qe::AudioSource>();
  // Otherwise the source would already be playing after the first frame, and the check after the
  // press would prove nothing.
  source->playOnAwake = false;
  source->clip = Clip("pop");
  item->AddComponent<ItemClickPointer>()->particle = burst;
  engine.RunFrame();
  ASSERT_FALSE(source->IsPlaying());
  // The camera shows 108 pixels a unit, and screen y grows downwards. The item at (2, 1) is
  // therefore at 960 + 216 = 1176 and 540 - 108 = 432, the middle of its collider.
  engine.System<qe::InputSystem>().InjectPointerDown({960 + 2 * 108, 540 - 108});
  engine.RunFrame();
  // The sparks were made at the origin, so this position shows that the burst was moved to the
  // item.
  EXPECT_EQ(sparks->GetTransform().Position(), (qe::Vec3{2, 1, 0}));
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_TRUE(source->IsPlaying());
  // Only the picture is switched off. The source sits on the same object and has to go on playing.
  EXPECT_FALSE(sprite->Enabled());
}

TEST_F(MenuWidgetsTest, PopUpAnimationsLoopsEachAnimationOnItsOwnTrack) {
  qe::SkeletonGraphic& skeleton = Graphic();
  auto* popUp = engine.CreateObject("popup")->AddComponent<PopUpAnimations>();
  popUp->popUpSkeletonGraphics = &skeleton;
  // The place in this list is the track: "swing" on 0, "blink" on 1 and "idle" on 2. On a shared
  // track each would replace the one before.
  popUp->skeletonAnimations = {"swing", "blink", "idle"};
  engine.RunFrame();
  // Longer than the longest animation, 2 s, so all three have come round at least once and must
  // still be current.
  engine.RunFor(3);
  const std::vector<std::string> names = {"swing", "blink", "idle"};
  for (int track = 0; track < 3; ++track) {
    const qe::TrackEntry* entry = skeleton.State().GetCurrent(track);
    ASSERT_NE(entry, nullptr) << track;
    EXPECT_EQ(entry->GetAnimation().name, names[static_cast<std::size_t>(track)]);
    EXPECT_TRUE(entry->loop);
  }
}

}  // namespace
