/*
 * Computes element rectangles by walking up the parents to the topmost canvas, then placing each
 * object inside its parent's frame on the way back down. Each frame carries the accumulated map to
 * canvas space, and the bounds and hit tests go through that map and the canvas's own screen
 * mapping. Nothing is cached, so a frame reflects the transforms as they were at the call. It
 * holds a plain pointer to the canvas, which must outlive it.
 */
#include "engine/ui/element_frame.h"

#include <vector>

#include "engine/render/transformed_bounds.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace qe {
namespace {

struct Placement {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, anchoredPosition{}, sizeDelta{};
};

Placement PlacementOf(const GameObject& object) {
  const auto* rt = object.GetComponent<RectTransform>();
  if (!rt) return {};  // fills the parent
  return {rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
}

// The child's frame inside its parent's: anchors, pivot, position and size, then scale and rotation.
ElementFrame PlaceChild(const ElementFrame& parent, const GameObject& child) {
  const Placement p = PlacementOf(child);
  const Rect& area = parent.local;
  const Vec2 anchorLo{area.x + area.width * p.anchorMin.x, area.y + area.height * p.anchorMin.y};
  const Vec2 anchorHi{area.x + area.width * p.anchorMax.x, area.y + area.height * p.anchorMax.y};
  const Vec2 span = anchorHi - anchorLo;
  // In a parent 800 wide, anchors at 0.25 and 0.75 span 400, and a size delta of -20 leaves 380.
  const Vec2 size = span + p.sizeDelta;
  // The pivot fraction is taken of the anchors' span, not of the final size, so changing sizeDelta
  // grows the element around a fixed pivot.
  const Vec2 pivotAt = anchorLo + Vec2{span.x * p.pivot.x, span.y * p.pivot.y} + p.anchoredPosition;
  const Transform& t = child.GetTransform();
  ElementFrame frame;
  frame.canvas = parent.canvas;
  frame.toCanvas = parent.toCanvas * Affine2::TRS(pivotAt, t.LocalRotation(), t.LocalScale().Xy());
  // The origin is the pivot: a width of 100 with pivot 0.5 runs from -50 to 50. The scale and
  // rotation in toCanvas therefore act about the pivot.
  frame.local = {-p.pivot.x * size.x, -p.pivot.y * size.y, size.x, size.y};
  return frame;
}

}  // namespace

std::optional<ElementFrame> LayoutElement(const GameObject& element) {
  // The objects from the element up to the topmost canvas above it.
  std::vector<const GameObject*> chain;
  std::size_t rootIndex = 0;
  const Canvas* root = nullptr;
  for (const Transform* t = &element.GetTransform(); t; t = t->Parent()) {
    chain.push_back(&t->GetGameObject());
    if (const auto* canvas = t->GetGameObject().GetComponent<Canvas>()) {
      // Each higher canvas replaces the one found before, so a nested canvas is placed like an
      // ordinary child.
      root = canvas;
      rootIndex = chain.size() - 1;
    }
  }
  if (!root) return std::nullopt;
  ElementFrame frame;
  frame.canvas = root;
  const Vec2 size = root->Size();
  frame.local = {0, 0, size.x, size.y};
  // Starts at the object just below the root. When the element is the root itself the loop does
  // not run and the frame is the whole canvas.
  for (std::size_t i = rootIndex; i-- > 0;) frame = PlaceChild(frame, *chain[i]);
  return frame;
}

Rect ElementFrame::CanvasBounds() const { return TransformedBounds(toCanvas, local); }

Rect ElementFrame::ScreenBounds() const { return TransformedBounds(canvas->CanvasToScreen() * toCanvas, local); }

bool ElementFrame::ContainsScreenPoint(Vec2 screen) const {
  // A zero determinant has no inverse, so this must come before Inverse().
  if (toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c == 0) return false;  // scaled to nothing
  return local.Contains(toCanvas.Inverse().Apply(canvas->ScreenToCanvasPoint(screen)));
}

Vec2 ElementFrame::PivotScreenPoint() const { return canvas->CanvasToScreenPoint(toCanvas.Apply({0, 0})); }

}  // namespace qe
