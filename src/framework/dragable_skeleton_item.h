// A draggable item drawn by a skeletal animation, for the slots that animate such items.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_dragable_object.h"

namespace QuilloryApp {

class DragableSkeletonItem : public BaseDragableObject {
 public:
  qe::Weak<qe::SkeletonAnimation> skeleton;
};

}  // namespace QuilloryApp
