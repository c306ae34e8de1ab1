// An amount game in code, on the sorting games' slot fixture: items with any of the pictures
// "item-1" to "item-3" and a counterpart in the slot with any of the places of the same names, and
// a probe that tells when each picture has arrived in its place.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "framework/base_dragable_object.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortAmount::testing {

class AmountSlotTest : public QuilloryApp::testing::SlotTest {
 public:
  // An item on the shelf with the pictures numbered in `pictures`, whose counterpart in the slot has
  // the places numbered in `places` (the n-th place stands at (n − 2, 1) in the slot).
  qe::GameObject& AmountItem(const std::string& name, const std::set<int>& pictures, const std::set<int>& places) {
    qe::GameObject& item = Box(name, {5, 2, 0}, {2, 2});
    item.SetTag(ItemTags::kDragging);
    for (int n : pictures) {
      qe::GameObject* picture = engine.CreateObject("item-" + std::to_string(n), &item.GetTransform());
      picture->GetTransform().SetLocalPosition({0.4f * static_cast<float>(n - 2), 0, 0});
      picture->AddComponent<qe::SpriteRenderer>()->sortingLayerName = "Shelf";
    }
    qe::GameObject* counterpart = engine.CreateObject("place-" + name, &slot.GetTransform());
    for (int n : places) {
      qe::GameObject* place = engine.CreateObject("item-" + std::to_string(n), &counterpart->GetTransform());
      place->GetTransform().SetLocalPosition({static_cast<float>(n - 2), 1, 0});
      place->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
      place->AddComponent<qe::SpriteRenderer>()->color = qe::Color::White().WithAlpha(0);
    }
    auto* dragable = item.AddComponent<BaseDragableObject>();
    dragable->gameController = &controller;
    dragable->objectOnScene = counterpart;
    dragable->rightSlot = &slot;
    dragable->soundRight = AddClip("right");
    return item;
  }

  // The pictures of an item by number; take them before the item is installed, as the slot carries
  // them away.
  static std::map<int, qe::GameObject*> Pictures(qe::GameObject& item) {
    std::map<int, qe::GameObject*> pictures;
    for (int n = 1; n <= 3; ++n)
      if (qe::Transform* picture = item.GetTransform().Find("item-" + std::to_string(n)))
        pictures[n] = &picture->GetGameObject();
    return pictures;
  }
  qe::GameObject& PlaceOf(const qe::GameObject& item, int n) {
    return slot.GetTransform().Find("place-" + item.Name() + "/item-" + std::to_string(n))->GetGameObject();
  }

  // Runs until every picture is in its place (or has gone inside it) and answers, by number, the
  // time since `start` that each got there.
  std::map<int, double> ArrivalTimes(qe::GameObject& item, const std::map<int, qe::GameObject*>& pictures, double start,
                                     double limit = 5) {
    std::map<int, double> arrived;
    while (arrived.size() < pictures.size() && Now() < start + limit) {
      engine.RunFrame();
      for (const auto& [n, picture] : pictures) {
        if (arrived.count(n)) continue;
        const qe::Vec3 at = picture->GetTransform().Position();
        const qe::Vec3 place = PlaceOf(item, n).GetTransform().Position();
        if (!picture->ActiveSelf() || (std::abs(at.x - place.x) < 1e-5f && std::abs(at.y - place.y) < 1e-5f))
          arrived[n] = Now() - start;
      }
    }
    return arrived;
  }
};

}  // namespace QuilloryApp::GameSortAmount::testing
