// What every slot of the amount game does with a right item before its biome's reaction. An item
// shows one, two or three things, its pictures "item-1" to "item-3" (any may be missing); each
// picture goes to the child of the same name of the item's hidden counterpart in the slot. The
// pictures leave one after another: the first with the biome's first timing, each next one 0.2 s
// later. A missing picture takes no step; a picture whose place is missing is left where it is
// (logged) but keeps its step, so the others keep their timing and the item still reports.
#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "framework/base_dragable_object.h"
#include "framework/base_slot.h"

namespace QuilloryApp::GameSortAmount {

// When a placed item's tag turns "installed": as the slot takes it, or only when it is reported.
enum class Tagging { AtOnce, OnReport };

class AmountSlot : public BaseSlot {
 public:
  static constexpr int kPictures = 3;          // "item-1" to "item-3"
  static constexpr float kPictureStep = 0.2f;  // from one existing picture to the next

  // One picture on its way: the thing, its place, the timing (delay or duration) of its step,
  // and the item it comes from.
  struct Picture {
    qe::GameObject& picture;
    qe::GameObject& target;
    float timing;
    BaseDragableObject& item;
  };
  using PlacePicture = std::function<void(const Picture&)>;

  // The child "item-" + n of `parent` (an item, or its counterpart), or null.
  static qe::GameObject* NumberedPicture(const qe::GameObject* parent, int n);
  // The item's pictures "item-1" to "item-3" that exist.
  static int PictureCount(const qe::GameObject& item);
  // Puts `picture` under its place's parent, where it is now, and tweens its local position, turn
  // and scale onto those of `to` in `seconds`; then `arrived` (when given and the picture still
  // exists), having put the picture (not its children) on the "Default" layer.
  static void MoveOnto(const Picture& picture, const qe::Transform& to, float seconds, qe::Ease ease,
                       std::function<void(qe::GameObject&)> arrived = {});

 protected:
  // The common steps: the item's box collider goes (it is neither picked up nor hit again), with
  // `AtOnce` it is tagged "installed", and `place` is called for each picture with its place, the
  // k-th existing one (k = 0, 1, ...) with the timing `first` + 0.2 s × k.
  void Receive(qe::GameObject& item, Tagging tagging, float first, const PlacePicture& place);
  // After `delay`: `reaction` (when given), the tag "installed" and the controller's report. Nothing
  // when the item is gone by then.
  void ReportAfter(qe::GameObject& item, float delay, std::function<void()> reaction = {});

 private:
  qe::Routine Report(qe::Weak<qe::GameObject> item, float delay, std::function<void()> reaction);
};

}  // namespace QuilloryApp::GameSortAmount
