// Building the view, its geometry and the neighbour queries.
#include "shell/scroll/menu_scrollview.h"

#include <cmath>
#include <string>

#include "audio/audio_manager.h"
#include "engine/audio/clip_library.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/image.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"

namespace StageUtils::CustomScrollView {

namespace {

// Keeps a component the object already has, so a card or view that brings its own canvas loses
// only the fields the setup code assigns and keeps the rest.
template <class T>
T& Ensure(qe::GameObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return *object.AddComponent<T>();
}

}  // namespace

// The steps depend on each other: the gap must be stored before SetupScoll spaces the cards with
// it, and BuildHolders must have made the content before the cards can be parented to it. It is
// meant to run once per view, because it makes new holders and appends to `scrollItems` without
// clearing. Touch stays as it was, so the caller still has to enable it.
void MenuScrollview::CreateScrollView(const std::vector<qe::GameObject*>& listOfMenuItems, float space) {
  // The controller is read once, here; one that replaces it later is not picked up by this view.
  audioSourceManager = SoundManager::Audio::AudioManager::audioController;
  auto& clips = GetEngine().System<qe::ClipLibrary>();
  scrollShortAC = clips.Get(kScrollShortClip);
  scrollLongAC = clips.Get(kScrollLongClip);
  spaceBtwObjects = space;
  BuildHolders();
  SetupCanvas();
  SetupScoll(listOfMenuItems);
}

void MenuScrollview::BuildHolders() {
  qe::GameObject* main = GetEngine().CreateObject(kMainName, &GetTransform());
  main->AddComponent<qe::RectTransform>()->Stretch();
  main->AddComponent<qe::CanvasGroup>();
  // Alpha 0 keeps the image unseen, yet it gives the pointer something to hit in the gaps between
  // cards, so a drag can start there too.
  main->AddComponent<qe::Image>()->color = {0, 0, 0, 0};
  scrollRectParent = main;
  qe::GameObject* content = GetEngine().CreateObject(kRectName, &main->GetTransform());
  content->AddComponent<qe::RectTransform>()->sizeDelta = {};
  scrollRect = content;
}

void MenuScrollview::SetupCanvas() {
  auto& canvas = Ensure<qe::Canvas>(GetGameObject());
  canvas.renderMode = qe::RenderMode::ScreenSpaceCamera;
  canvas.sortingOrder = kCanvasSortingOrder;
  auto& scaler = Ensure<qe::CanvasScaler>(GetGameObject());
  scaler.uiScaleMode = qe::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceSize, kReferenceSize};
  scaler.matchWidthOrHeight = orientation == Orientation::Horizontal ? 1.0f : 0.0f;
}

// Lays the cards out from 0 along the axis, each step being the size of the card just placed plus
// the gap. Widths of 800 and 600 with a gap of 50 put the first three cards at x = 0, 850 and
// 1500. An empty list leaves no centred card and a card distance of 0, which ScrollToItem and the
// neighbour queries allow for.
void MenuScrollview::SetupScoll(const std::vector<qe::GameObject*>& listOfMenuItems) {
  if (listOfMenuItems.empty()) return;
  float along = 0;
  for (std::size_t i = 0; i < listOfMenuItems.size(); ++i) {
    qe::GameObject& card = *listOfMenuItems[i];
    card.GetTransform().SetParent(&scrollRect->GetTransform(), false);
    // Sibling order has to match the order on screen: the neighbour queries step through it, and
    // the ring takes the first and last child as the two ends of the line.
    card.GetTransform().SetAsLastSibling();
    card.SetName(std::to_string(i + 1));
    scrollItems.emplace_back(card);
    auto& rect = Ensure<qe::RectTransform>(card);
    const qe::Vec2 size = CustomGameObjectExtension::GameObjectExtension::GetSize2D(card);
    if (orientation == Orientation::Horizontal) {
      rect.anchoredPosition = {along, 0};
      along += size.x + spaceBtwObjects;
    } else {
      rect.anchoredPosition = {0, along};
      // A vertical line runs downwards, so positions fall: heights of 400 with a gap of 20 give y
      // = 0, -420, -840.
      along -= size.y + spaceBtwObjects;
    }
    // UpdateRing hides far cards through this group's alpha and layers them through the canvas
    // below; it skips a card that lacks either.
    Ensure<qe::CanvasGroup>(card);
    auto& canvas = Ensure<qe::Canvas>(card);
    canvas.overrideSorting = true;
    canvas.sortingLayerName = "Default";
    canvas.sortingOrder = kCanvasSortingOrder;
  }
  // The first card was placed at 0, so it is the centred one while the content itself is at 0.
  nearestObjectInCenter = listOfMenuItems.front();
  distanceBtwContents =
      spaceBtwObjects + CustomGameObjectExtension::GameObjectExtension::GetWidth2D(*listOfMenuItems.front());
}

qe::RectTransform* MenuScrollview::Content() const {
  qe::GameObject* content = scrollRect.Get();
  return content ? content->GetComponent<qe::RectTransform>() : nullptr;
}

qe::Vec3 MenuScrollview::WorldPositionOf(const qe::GameObject& element) {
  const auto frame = qe::LayoutElement(element);
  if (!frame) return {};
  return qe::Camera::Main(element.GetEngine()).ScreenToWorldPoint(frame->PivotScreenPoint());
}

// Cards carry canvases of their own, so the measure is taken on the root canvas, whose units the
// content moves in. An element without a layout frame gives 0, which makes MoveToMenuItemOnTap
// shift nothing.
float MenuScrollview::CanvasOffsetFromCentre(const qe::GameObject& card) const {
  const auto frame = qe::LayoutElement(card);
  if (!frame) return 0;
  const qe::Canvas& canvas = frame->canvas->RootCanvas();
  const qe::Vec2 offset = canvas.ScreenToCanvasPoint(frame->PivotScreenPoint()) - canvas.Size() * 0.5f;
  return Axis() == 0 ? offset.x : offset.y;
}

// Climbs from the object that was hit through its parents, so a touch on a label deep inside a
// card still finds the card. A hit on the holder behind the cards meets none of them and gives
// null.
qe::GameObject* MenuScrollview::CardOf(qe::GameObject* object) const {
  for (qe::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
    for (const auto& item : scrollItems)
      if (item.Get() == &t->GetGameObject()) return item.Get();
  return nullptr;
}

// Being recorded as nearest is not enough, because that is set when a glide starts: the position
// test keeps a card that is still on its way from taking presses. The distance is measured from
// the world origin, so the main camera has to be centred there. With a screen 10 world units high
// the card must lie within 0.85 of it.
bool MenuScrollview::IsCentredAtCentre(const qe::GameObject& card) const {
  if (nearestObjectInCenter.Get() != &card) return false;
  const qe::Vec3 at = WorldPositionOf(card);
  return qe::Vec2{at.x, at.y}.Length() < ScreenUtils::ScreenHeight(kCentreRadius);
}

// Null has two meanings here: nothing was hit, or the card was off centre, in which case a glide
// to it may just have begun.
qe::GameObject* MenuScrollview::OnTappedScrollView(qe::GameObject* touchedObject, bool moveToAnother) {
  qe::GameObject* card = CardOf(touchedObject);
  if (!card) return nullptr;
  if (IsCentredAtCentre(*card)) return card;
  if (moveToAnother) MoveToMenuItemOnTap(*card);
  return nullptr;
}

void MenuScrollview::StopMoving() {
  if (qe::RectTransform* content = Content()) GetEngine().System<qe::TweenManager>().Kill(*content);
}

// Works from the card's place within the content, so the result doesn't depend on where the
// content is now. A running glide is stopped first, so that it can't pull against the new
// position.
void MenuScrollview::ScrollToItem(qe::GameObject* menuItemGO, bool withAnimation, float speedMove) {
  qe::RectTransform* content = Content();
  auto* card = menuItemGO ? menuItemGO->GetComponent<qe::RectTransform>() : nullptr;
  if (!content || !card) return;
  StopMoving();
  nearestObjectInCenter = menuItemGO;
  qe::Vec2 target = content->anchoredPosition;
  const int axis = Axis();
  // The content moves opposite to the card: a card at x = 1700 is centred when the content is at
  // -1700. The other axis keeps its value.
  const float along = axis == 0 ? card->anchoredPosition.x : card->anchoredPosition.y;
  (axis == 0 ? target.x : target.y) = -along;
  if (!withAnimation) {
    content->anchoredPosition = target;
    return;
  }
  // A card left of the start glides as long as one as far to the right; no distance between cards
  // (an empty view) means no glide at all.
  const float cards = distanceBtwContents > 0 ? std::abs(along / distanceBtwContents) : 0;
  // With cards 850 apart, a card at 1700 is two cards away, so a `speedMove` of 0.5 gives a glide
  // of 1 s. A vertical view takes 0.6 s per card whatever `speedMove` is.
  const float duration = cards * (orientation == Orientation::Horizontal ? speedMove : 0.6f);
  GetEngine().System<qe::TweenManager>().MoveAnchored(*content, target, duration).SetEase(GlideEase());
}

// The index is looked up afresh on each call because the ring reorders the children, so it must
// not be kept across frames.
int MenuScrollview::CentredSiblingIndex() const {
  qe::GameObject* centred = nearestObjectInCenter.Get();
  qe::GameObject* content = scrollRect.Get();
  if (!centred || !content || centred->GetTransform().Parent() != &content->GetTransform()) return -1;
  return centred->GetTransform().GetSiblingIndex();
}

int MenuScrollview::ChildCount() const {
  qe::GameObject* content = scrollRect.Get();
  return content ? content->GetTransform().ChildCount() : 0;
}

// Checks neither the content nor the index. Callers stay within ChildCount(), which is 0 once the
// content is gone.
qe::GameObject* MenuScrollview::ChildAt(int index) const {
  return &scrollRect->GetTransform().GetChild(index)->GetGameObject();
}

// Doesn't wrap: with five children and the centred one at index 3, +1 gives the last child and +2
// gives null. When the centred card is not among the children, it is returned itself, whatever the
// offset.
qe::GameObject* MenuScrollview::GetObjectRelativeToCenter(int relativeIndex) const {
  const int centred = CentredSiblingIndex();
  if (centred < 0) return nearestObjectInCenter.Get();
  const int index = centred + relativeIndex;
  return index < 0 || index >= ChildCount() ? nullptr : ChildAt(index);
}

// An index of 0 or more means the content has at least one child, so the modulo never divides by
// zero. From index 4 of 5 it goes to 0.
qe::GameObject* MenuScrollview::GetNextObjectToCenter() const {
  const int centred = CentredSiblingIndex();
  return centred < 0 ? nearestObjectInCenter.Get() : ChildAt((centred + 1) % ChildCount());
}

// Adding the count before subtracting 1 keeps the left side of the modulo from going negative:
// from index 0 of 5, (0 + 5 - 1) % 5 is 4.
qe::GameObject* MenuScrollview::GetPreviousObjectToCenter() const {
  const int centred = CentredSiblingIndex();
  return centred < 0 ? nearestObjectInCenter.Get() : ChildAt((centred + ChildCount() - 1) % ChildCount());
}

}  // namespace StageUtils::CustomScrollView
