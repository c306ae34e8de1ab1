// A draggable item drawn by a skeletal animation, for the slots that animate such items.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_dragable_object.h"

namespace QuilloryApp {

class DragableSkeletonItem : public BaseDragableObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"DragableSkeletonItem"};
  static void Describe(qe::Fields<DragableSkeletonItem>& fields) {
    fields.Base<BaseDragableObject>().Field("skeleton", &DragableSkeletonItem::skeleton);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
};

}  // namespace QuilloryApp
