// A sorting game in code: a controller that records what is reported to it, one slot, items with their
// picture "item-1" and a counterpart inside the slot, and a small skeleton with the drawing slots and
// animations that the colour slots use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/framework_fixture.h"
#include "framework/item_tags.h"

namespace QuilloryApp::testing {

// Slots: a load ("hat", two pieces), another ("rug"), the ear, and the Space things "alien" and
// "rocket"; only "alien" has an idle animation of its own.
inline constexpr const char* kSlotSkeleton = R"({
  "format": 1,
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "image": "square"},
    {"name": "s-hat-1", "bone": "root", "image": "square"},
    {"name": "s-hat-2", "bone": "root", "image": "square"},
    {"name": "s-rug-1", "bone": "root", "image": "square"},
    {"name": "s-ear", "bone": "root", "image": "square"},
    {"name": "s-alien-1", "bone": "root", "image": "square"},
    {"name": "s-rocket-1", "bone": "root", "image": "square"}
  ],
  "animations": {
    "idle": {"duration": 1},
    "eat": {"duration": 0.5},
    "out": {"duration": 0.8},
    "out-1": {"duration": 0.5},
    "out-2": {"duration": 1},
    "alien-idle": {"duration": 1}
  }
})";

// Records every item reported installed, with the time.
class RecordingController : public BaseGameController {
 public:
  std::vector<std::pair<std::string, double>> installed;
  void ItemInstalled(qe::GameObject& item) override { installed.emplace_back(item.Name(), GetEngine().Time().time); }
};

class SlotTest : public FrameworkTest {
 public:  // the test tables build their cases through these
  SlotTest() {
    controller.SetEnabled(false);  // no music, rounds or hints: the slot is what is tested
    slot.GetTransform().SetPosition({-3, 0, 0});
    slot.AddComponent<qe::BoxCollider2D>()->size = {3, 3};
  }

  // A slot component of type S on the slot object, wired to the controller.
  template <class S>
  S& AddSlot() {
    S* added = slot.AddComponent<S>();
    added->gameController = &controller;
    return *added;
  }
  // An item of kind `identifier` on the shelf, with its counterpart at (0.5, 0.5) in the slot.
  qe::GameObject& Item(const std::string& name, const std::string& identifier = "hat") {
    qe::GameObject& item = Box(name, {5, 2, 0}, {1.6f, 1.6f});
    item.SetTag(ItemTags::kDragging);
    qe::GameObject* picture = engine.CreateObject("item-1", &item.GetTransform());
    picture->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("picture", {1.5f, 1.5f});
    qe::GameObject* counterpart = engine.CreateObject("place-" + name, &slot.GetTransform());
    qe::GameObject* target = engine.CreateObject("item-1", &counterpart->GetTransform());
    target->GetTransform().SetLocalPosition({0.5f, 0.5f, 0});
    target->AddComponent<qe::SpriteRenderer>()->color = qe::Color::White().WithAlpha(0);
    auto* dragable = item.AddComponent<BaseDragableObject>();
    dragable->identifier = identifier;
    dragable->gameController = &controller;
    dragable->objectOnScene = counterpart;
    dragable->rightSlot = &slot;
    dragable->soundRight = AddClip("right");
    return item;
  }
  // The item's picture; take it before the item is installed, as the slot carries it away.
  static qe::GameObject& PictureOf(qe::GameObject& item) { return item.GetTransform().Find("item-1")->GetGameObject(); }

  // The test skeleton on a child of the slot.
  qe::SkeletonAnimation& Skeleton() {
    auto data = qe::ReadSkeletonData(kSlotSkeleton, "slot-skeleton", "slot-skeleton.json", [](std::string_view name) {
      return qe::MakeSprite(std::string(name), {1, 1});
    });
    EXPECT_TRUE(data) << data.Message();
    auto* skeleton = engine.CreateObject("skeleton", &slot.GetTransform())->AddComponent<qe::SkeletonAnimation>();
    skeleton->SetSkeletonData(data ? *data : nullptr);
    return *skeleton;
  }
  static float Alpha(qe::SkeletonAnimation& skeleton, const char* slotName) {
    return skeleton.GetSkeleton().FindSlot(slotName)->Alpha();
  }
  static std::string Playing(const qe::SkeletonAnimation& skeleton, int track) {
    const qe::TrackEntry* entry = skeleton.State().GetCurrent(track);
    return entry ? std::string(entry->GetAnimation().name) : std::string();
  }

  RecordingController& controller = *engine.CreateObject("Controller")->AddComponent<RecordingController>();
  qe::GameObject& slot = *engine.CreateObject("Slot");
};

}  // namespace QuilloryApp::testing
