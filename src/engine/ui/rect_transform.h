// Layout of an interface element inside its parent's rectangle (anchors, pivot, position, size).
// The anchors pick two points of the parent rectangle (equal anchors: one point); the element's size
// is the span between them plus `sizeDelta`, and its pivot sits at `anchoredPosition` from the point
// of that span the pivot names. The object's Transform adds its scale and z rotation about the pivot;
// its position is not used. See element_frame.h for the rectangles this gives.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // 0..1 of this rectangle
  Vec2 anchoredPosition{};   // pivot's offset from the anchors' reference point, canvas units
  Vec2 sizeDelta{100, 100};  // size beyond the anchors' span, canvas units

  // Fills the parent rectangle exactly (anchors at its corners, no offset, no extra size).
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
  }
};

}  // namespace qe
