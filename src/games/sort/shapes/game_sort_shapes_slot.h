// A hole of the sort-by-shape game. A fitting piece flies to the hole's centre in 0.18 s, then shrinks
// and fades away inside it in 0.4 s; the piece is reported as it starts to vanish. The hole's frame
// (a `BaseSlotAnimation` on the slot object, if any) opens as the piece sets off and closes 0.3 s
// after it arrived: open at 0 s, arrived at 0.18 s, closed at 0.48 s, gone at 0.58 s.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_slot.h"
#include "framework/base_slot_animation.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesSlot : public BaseSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesSlot"};
  static void Describe(qe::Fields<GameSortShapesSlot>& fields) { fields.Base<BaseSlot>(); }

  void InstallItem(qe::GameObject& item) override;

 private:
  void Arrived(qe::GameObject& item, qe::GameObject& picture);
  using FrameStep = void (BaseSlotAnimation::*)();
  // The step of the frame's animation, `seconds` from now (0: the next frame), if there is a frame.
  void FrameAfter(float seconds, FrameStep step);
  qe::Routine PlayFrameAfter(float seconds, FrameStep step);
};

}  // namespace QuilloryApp::GameSortShapes
