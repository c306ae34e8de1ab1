// An item of the sort-by-type game. It stands in the scene at its home place inside its group; when
// it wakes it remembers that place (`positionOnScene`) and waits below the screen for the middle
// shelf, its picture ("item-1") shown at `initScale`. It is judged by the group it is released
// nearest to, never while it is dragged. Once sorted it idles in its group, answers taps and plays
// its final animation at the end of the game: on its picture's skeleton when it has one, otherwise
// through the item's `BaseItemAnimation`.
#pragma once

#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_dragable_object.h"

namespace QuilloryApp::GameSortTypes {

class GameSortTypesItem : public BaseDragableObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortTypesItem"};
  static void Describe(qe::Fields<GameSortTypesItem>& fields) {
    fields.Base<BaseDragableObject>()
        .Field("initScale", &GameSortTypesItem::initScale)
        .Field("positionOnScene", &GameSortTypesItem::positionOnScene)
        .Field("isAnimating", &GameSortTypesItem::isAnimating);
  }

  float initScale = 2;         // of the picture while it waits on the shelf
  qe::Vec3 positionOnScene{};  // the home place in the group
  bool isAnimating = false;    // a tap animation runs

  // The picture "item-1", or null.
  qe::GameObject* GetItem() const;
  void ShowShadow();
  void HideShadow();
  bool HasSkeleton() const { return GetSkeleton() != nullptr; }
  // The skeletal animation of the picture, or null.
  qe::SkeletonAnimation* GetSkeleton() const;

  void IdleAnimation();
  void PutAnimation();
  void TapAnimaiton();
  void FinalAnimation();

  // An item is never put into its group while it is dragged.
  CheckResult CheckOnMove() override { return CheckResult::None; }
  // None over the middle shelf (|x| ≤ 2.5) or without slots; else Rigth when the nearest slot is
  // the right one, Wrong otherwise.
  CheckResult CheckOnRelease() override;

 protected:
  void Awake() override;

 private:
  void SetShadowOpacity(float opacity);
  qe::Routine EndTapAfter(float seconds);
};

}  // namespace QuilloryApp::GameSortTypes
