// Layout of an interface element inside its parent's rectangle (anchors, pivot, position, size).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};      // 0..1 of this rectangle
  Vec2 anchoredPosition{};     // pivot's offset from the anchors' reference point, canvas units
  Vec2 sizeDelta{100, 100};    // size beyond the anchors' span, canvas units
};

}  // namespace qe
