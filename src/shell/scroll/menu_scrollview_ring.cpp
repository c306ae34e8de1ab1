// The endless ring of a horizontal line: drawing order by side, one card a frame moved across, and
// the cards far off screen hidden.
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "shell/scroll/menu_scrollview.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"

namespace StageUtils::CustomScrollView {

namespace {

float WidthOf(const qe::GameObject& card) { return CustomGameObjectExtension::GameObjectExtension::GetWidth2D(card); }

}  // namespace

// A vertical line keeps its two ends, and a single card has no other side to balance.
void MenuScrollview::Update() {
  if (orientation == Orientation::Horizontal && ChildCount() > 1) UpdateRing();
}

void MenuScrollview::UpdateRing() {
  int left = 0;
  int right = 0;
  for (int i = 0; i < ChildCount(); ++i) {
    qe::GameObject* child = ChildAt(i);
    const bool onTheLeft = WorldPositionOf(*child).x < 0;
    // Going from left to right, orders rise up to the centre and then fall: two cards on the left
    // and three on the right get 2010, 2020, 1990, 1980, 1970. A card exactly at 0 counts as
    // right.
    const int order = onTheLeft ? kRingSortingOrder + 10 * ++left : kRingSortingOrder - 10 * ++right;
    if (auto* canvas = child->GetComponent<qe::Canvas>()) canvas->sortingOrder = order;
  }

  // Equal sides, or one more on the right, are left alone. Moving a card changes the difference by
  // two, so one too many on the left becomes one more on the right and the ring comes to rest.
  if (right != left && right != left + 1) {
    if (right > left) {
      qe::GameObject& moved = *ChildAt(ChildCount() - 1);
      const qe::GameObject& first = *ChildAt(0);
      const qe::Vec2 at = first.GetComponent<qe::RectTransform>()->anchoredPosition;
      moved.GetTransform().SetAsFirstSibling();
      // Sibling order and position change together. With the first card at 0, 800 wide and a gap
      // of 50, the moved card lands at -850.
      moved.GetComponent<qe::RectTransform>()->anchoredPosition = {at.x - (WidthOf(first) + spaceBtwObjects), at.y};
    } else {
      qe::GameObject& moved = *ChildAt(0);
      const qe::GameObject& last = *ChildAt(ChildCount() - 1);
      const qe::Vec2 at = last.GetComponent<qe::RectTransform>()->anchoredPosition;
      moved.GetTransform().SetAsLastSibling();
      moved.GetComponent<qe::RectTransform>()->anchoredPosition = {at.x + WidthOf(last) + spaceBtwObjects, at.y};
    }
  }

  // Runs after the move, so a card that has just changed sides is judged by its new place. Hidden
  // cards only turn transparent and stay children, so they still count in the ring.
  const float visible = ScreenUtils::ScreenHeight(kVisibleHalfWidth);
  for (int i = 0; i < ChildCount(); ++i) {
    qe::GameObject* child = ChildAt(i);
    const float x = WorldPositionOf(*child).x;
    if (auto* group = child->GetComponent<qe::CanvasGroup>()) group->alpha = x > -visible && x < visible ? 1 : 0;
  }
}

}  // namespace StageUtils::CustomScrollView
