// Drag and drop through injected pointer events: what a press, a drag and a release do to an item.
#include "framework/drag_and_drop_game.h"

#include <gtest/gtest.h>

#include "framework/base_dragable_object.h"
#include "framework/base_slot.h"
#include "framework/item_tags.h"
#include "framework_fixture.h"

namespace QuilloryApp::testing {
namespace {

// Takes the item at once and reports it installed.
class RecordingSlot : public BaseSlot {
 public:
  int installs = 0;
  // BaseSlot's own InstallItem is not called, so the tag and the report to the controller, which
  // the tests depend on, are both made here. The report is a direct call, so the game has dealt
  // with the installed item before this returns.
  void InstallItem(qe::GameObject& item) override {
    ++installs;
    item.SetTag(ItemTags::kInstalled);
    gameController.Get()->ItemInstalled(item);
  }
};

// Each test begins with a free item at x -4 and two overlapping boxes of side 3: the right one
// spans x 2.5 to 5.5 and the wrong one 4 to 7. Points between 4 and 5.5 lie in both, so a release
// meant to be wrong has to aim beyond 5.5.
class DragAndDropTest : public FrameworkTest {
 protected:
  // Inside the wrong box only, reached without passing within 0.5 of the right slot.
  static constexpr qe::Vec3 kOnlyWrong{6.8f, 1.2f, 0};

  // Everything is wired before the first frame, because the item starts in that frame and lists
  // its wrong slots then, from allSlots without rightSlot. The single round holds a single item,
  // so one install completes it.
  DragAndDropTest() {
    game.ShulleRounds = false;
    game.shelf = &shelf.GetGameObject();
    right.gameController = &game;
    dragable.rightSlot = &right.GetGameObject();
    dragable.allSlots = {&right.GetGameObject(), &wrong.GetGameObject()};
    dragable.soundWrong = AddClip("item-wrong", 0.2);
    game.itemsForRounds = {Round{{&item}}};
    engine.RunFrame();
    RunUntil(Now(), 0.6);  // the round has started: the item is free
  }
  RecordingSlot& Slot(const char* name, qe::Vec3 at, qe::Vec2 size) {
    return *Box(name, at, size).AddComponent<RecordingSlot>();
  }

  // Members are initialised in this order, after the base class has built the engine, so the
  // constructor body finds every object already made.
  DragAndDropGame& game = *engine.CreateObject("Controller")->AddComponent<DragAndDropGame>();
  RecordingShelf& shelf = *engine.CreateObject("Shelf")->AddComponent<RecordingShelf>();
  qe::GameObject& item = Box("item", {-4, 0, 0}, {1, 1});
  BaseDragableObject& dragable = *item.AddComponent<BaseDragableObject>();
  RecordingSlot& right = Slot("right", {4, 0, 0}, {3, 3});
  RecordingSlot& wrong = Slot("wrong", {5.5f, 0, 0}, {3, 3});
};

// The point (4.2, 0.2) is about 0.28 from the slot's centre, inside the 0.5 at which a move
// already puts the item. The install count is checked on both sides of the release to show that
// lifting the finger does not install twice.
TEST_F(DragAndDropTest, AnItemDraggedNearItsSlotIsInstalledBeforeTheFingerIsLifted) {
  Press({-4, 0, 0});
  EXPECT_EQ(item.Tag(), ItemTags::kDragging);
  EXPECT_EQ(game.currentItem.Get(), &item);
  DragTo({4.2f, 0.2f, 0});
  EXPECT_EQ(right.installs, 1);
  EXPECT_EQ(item.Tag(), ItemTags::kInstalled);
  EXPECT_FALSE(game.currentItem);
  Release({4.2f, 0.2f, 0});
  EXPECT_EQ(right.installs, 1);  // the release finds no current item
}

struct ReleaseCase {
  const char* name;
  qe::Vec3 at;
  int rightInstalls;
  int wrongInstalls;
  const char* tag;
};

class ReleaseTest : public DragAndDropTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The item listed its wrong slots in the constructor's frame, so wrongSlots is set by hand here
// along with allSlots.
TEST_P(ReleaseTest, TheReleasePlaceDecides) {
  const ReleaseCase& c = GetParam();
  right.GetGameObject().GetComponent<qe::BoxCollider2D>()->size = {5, 5};  // far reaches of the box
  dragable.rightSlot = nullptr;                                            // no put on move: only the release decides
  dragable.allSlots = {&wrong.GetGameObject()};
  dragable.wrongSlots = {&wrong.GetGameObject()};
  Press({-4, 0, 0});
  DragTo(c.at);
  // Given back between the drag and the release, so the release is the first step that can find
  // the right slot.
  dragable.rightSlot = &right.GetGameObject();
  Release(c.at);
  EXPECT_EQ(right.installs, c.rightInstalls);
  EXPECT_EQ(wrong.installs, c.wrongInstalls);
  EXPECT_EQ(item.Tag(), c.tag);
}

// The widened right box spans x 1.5 to 6.5. The point (2, 1.5) is 2.5 from its centre but still
// inside, (5, 0) lies in both boxes and the right one wins, and 6.8 is past the right box but
// within the wrong one, which ends at 7.
INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseTest,
    ::testing::Values(ReleaseCase{"InsideTheRightBoxFartherThanHalfAUnit", {2, 1.5f, 0}, 1, 0, ItemTags::kInstalled},
                      ReleaseCase{"InsideBothTheRightAndAWrongBox", {5, 0, 0}, 1, 0, ItemTags::kInstalled},
                      ReleaseCase{"InsideOnlyAWrongBox", {6.8f, 0, 0}, 0, 0, ItemTags::kFree},
                      ReleaseCase{"OutsideEveryBox", {-6, -3, 0}, 0, 0, ItemTags::kFree}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, AWrongReleaseShakesWithTheWrongSoundAndThenReturnsToTheShelf) {
  Press({-4, 0, 0});
  DragTo(kOnlyWrong);
  // Counted after the drag, so that returns asked for earlier do not matter and only the release
  // is measured.
  const int before = shelf.Returns();
  Release(kOnlyWrong);
  EXPECT_TRUE(Sounding("item-wrong"));
  EXPECT_EQ(shelf.Returns(), before);  // not yet: the shake runs first
  RunUntil(Now(), 0.2);
  EXPECT_NE(item.GetTransform().LocalRotation(), 0);
  // Half a second after the release the shake is over: the item is upright again and exactly one
  // return has been asked for.
  RunUntil(Now(), 0.3);
  EXPECT_EQ(shelf.Returns(), before + 1);
  EXPECT_NEAR(item.GetTransform().LocalRotation(), 0, 1e-4);
}

TEST_F(DragAndDropTest, AReleaseOutsideReturnsAtOnceWithoutShake) {
  Press({-4, 0, 0});
  DragTo({-6, -3, 0});
  const int before = shelf.Returns();
  Release({-6, -3, 0});
  EXPECT_EQ(shelf.Returns(), before + 1);
  EXPECT_FALSE(Sounding("item-wrong"));
  RunUntil(Now(), 0.2);
  EXPECT_EQ(item.GetTransform().LocalRotation(), 0);
}

TEST_F(DragAndDropTest, PickingUpAgainStopsTheShake) {
  Press({-4, 0, 0});
  DragTo(kOnlyWrong);
  const int before = shelf.Returns();
  Release(kOnlyWrong);
  RunUntil(Now(), 0.1);
  // The item is still where it was let go, so the press aims at its present position and not at
  // the shelf.
  Press(item.GetTransform().Position());
  EXPECT_EQ(item.Tag(), ItemTags::kDragging);
  // Runs past the half second that an undisturbed shake needs, so a return that was still pending
  // would show up.
  RunUntil(Now(), 0.6);
  EXPECT_EQ(shelf.Returns(), before);  // the shake's end never came
}

TEST_F(DragAndDropTest, PressesOnAnythingButAFreeItemAreIgnored) {
  for (const char* tag : {ItemTags::kInstalled, ItemTags::kDragging}) {
    item.SetTag(tag);
    Press({-4, 0, 0});
    EXPECT_FALSE(game.currentItem) << tag;
    // Ends on the right slot's centre, where an item that was really held would be installed.
    DragTo({4, 0, 0}, 0.1);
    Release({4, 0, 0});
    EXPECT_EQ(right.installs, 0) << tag;
    EXPECT_EQ(item.GetTransform().Position(), qe::Vec3(-4, 0, 0)) << tag;
  }
  // Free again, so that only the place of the press can explain why nothing is picked up.
  item.SetTag(ItemTags::kFree);
  Press({0, -4, 0});  // the background
  EXPECT_FALSE(game.currentItem);
}

TEST_F(DragAndDropTest, AnItemWithoutPlaceholderIsLiftedAndSettlesUpright) {
  item.GetTransform().SetLocalRotation(30);
  Press({-4, 0, 0});
  RunUntil(Now(), 0.19);
  EXPECT_GT(item.GetTransform().LocalScale().x, 1.04f);
  RunUntil(Now(), 0.2);
  EXPECT_NEAR(item.GetTransform().LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(item.GetTransform().LocalRotation(), 0, 1e-4);
}

// The drag installs the round's only item, which moves currentRound to 1. The second report comes
// with no frame in between and must add one shelf alignment without counting the round again.
TEST_F(DragAndDropTest, TheLastInstalledItemEndsTheRoundOnce) {
  Press({-4, 0, 0});
  DragTo({4, 0, 0});
  EXPECT_TRUE(game.roundStarted);
  const int aligns = static_cast<int>(shelf.aligns.size());
  game.ItemInstalled(item);  // asked again: only the column closes up
  EXPECT_EQ(static_cast<int>(shelf.aligns.size()), aligns + 1);
  EXPECT_EQ(game.currentRound, 1);
}

}  // namespace
}  // namespace QuilloryApp::testing
