// What the sort-by-type items without a skeleton do: their picture ("item-1") keeps turning, from
// when the item idles or is sorted, without end; taps and the end of the game add nothing. Starting
// again replaces the running turn.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween_id.h"
#include "framework/base_item_animation.h"

namespace QuilloryApp::GameSortTypes {

class PictureTurn : public BaseItemAnimation {
 public:
  float animationTime = 0;  // seconds of one turn
  bool clockwiseDirection = true;

  void PlayIdle() override { Restart(); }
  void PlayPut() override { Restart(); }
  void PlayTap() override {}
  void PlayFinal() override {}

 protected:
  // Starts the endless turn of `picture`; `id` is to be set on it.
  virtual void Turn(qe::GameObject& picture, qe::Uid128 id) = 0;
  // +1 clockwise, -1 otherwise.
  float Direction() const { return clockwiseDirection ? 1.0f : -1.0f; }

 private:
  void Restart();

  qe::Uid128 turnId_ = qe::Uid128::New();
};

}  // namespace QuilloryApp::GameSortTypes
