// A sort-by-type game in code: the controller with a middle shelf, a group left and one right of it,
// items that stand at their home places in the groups (with a picture "item-1" and its "shadow", or
// a skeleton as the picture), and a finger that presses, drags and lets go through the real input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "framework/framework_fixture.h"
#include "framework/item_tags.h"
#include "framework/shelf/middle_shelf.h"
#include "games/sort/test_skeletons.h"
#include "games/sort/types/game_sort_types_game_controller.h"
#include "games/sort/types/game_sort_types_item.h"
#include "games/sort/types/game_sort_types_slot.h"

namespace QuilloryApp::GameSortTypes::testing {

using QuilloryApp::testing::Playing;
using QuilloryApp::testing::SkeletonWith;

class TypesGameTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  TypesGameTest() {
    game.ShulleRounds = false;
    game.shelf = &shelf.GetGameObject();
    for (GameSortTypesSlot* group : {&left, &right}) group->gameController = &game;
  }

  GameSortTypesSlot& Group(const std::string& name, qe::Vec3 at) {
    qe::GameObject* group = engine.CreateObject(name);
    group->GetTransform().SetPosition(at);
    return *group->AddComponent<GameSortTypesSlot>();
  }
  // An item standing at `home`, belonging to `group`; `installed` when it stands there from the start.
  GameSortTypesItem& Item(const std::string& name, qe::Vec3 home, GameSortTypesSlot& group, bool installed = false,
                          const qe::SkeletonDataRef& skeleton = nullptr) {
    qe::GameObject& item = Box(name, home, {1.8f, 1.8f});
    if (installed) item.SetTag(ItemTags::kInstalled);
    qe::GameObject* picture = engine.CreateObject("item-1", &item.GetTransform());
    if (skeleton)
      picture->AddComponent<qe::SkeletonAnimation>()->SetSkeletonData(skeleton);
    else
      picture->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("picture-" + name, {1.5f, 1.5f});
    engine.CreateObject("shadow", &picture->GetTransform())->AddComponent<qe::SpriteRenderer>();
    auto* typeItem = item.AddComponent<GameSortTypesItem>();
    typeItem->gameController = &game;
    typeItem->rightSlot = &group.GetGameObject();
    typeItem->allSlots = {&left.GetGameObject(), &right.GetGameObject()};
    typeItem->soundRight = AddClip("right-" + name);
    if (installed) group.items.emplace_back(&item);
    return *typeItem;
  }
  // Starts the game with these rounds and waits until the first round's items stand on the shelf.
  void Play(std::vector<Round> rounds) {
    game.itemsForRounds = std::move(rounds);
    engine.RunFrame();
    RunUntil(Now(), 1.5);
  }
  static qe::GameObject& PictureOf(const GameSortTypesItem& item) { return *item.GetItem(); }
  static float ShadowAlpha(const GameSortTypesItem& item) {
    return item.GetTransform().Find("item-1/shadow")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color.a;
  }

  // Presses the item where it stands, drags it to `to` and lets go there.
  void DragAndRelease(const GameSortTypesItem& item, qe::Vec3 to) {
    Press(item.GetTransform().Position());
    DragTo(to, 0.5);
    Release(to);
  }

  GameSortTypesGameController& game = *engine.CreateObject("Game")->AddComponent<GameSortTypesGameController>();
  Shelf::MiddleShelf& shelf = *engine.CreateObject("Shelf")->AddComponent<Shelf::MiddleShelf>();
  GameSortTypesSlot& left = Group("Left", {-4.5f, 0, 0});
  GameSortTypesSlot& right = Group("Right", {4.5f, 0, 0});
};

}  // namespace QuilloryApp::GameSortTypes::testing
