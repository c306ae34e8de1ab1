// The pointer: press, drag, release, the swipe's speed and the snap to a card.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "shell/scroll/menu_scrollview.h"
#include "shell/scroll/swipe_velocity.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace StageUtils::CustomScrollView {

namespace {

// Returns a reference so that one axis can be assigned on its own, which is why callers pass a
// named, non-const vector even when they only read it. The overload for world positions is
// read-only.
float& AlongAxis(qe::Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AlongAxis(qe::Vec3 v, int axis) { return axis == 0 ? v.x : v.y; }

// Screen pixels turned to y up, as the swipe's speed and the snap read them.
qe::Vec2 Upwards(qe::Vec2 screenDelta) { return {screenDelta.x, -screenDelta.y}; }

}  // namespace

// Stops the view under the finger and notes what was pressed. `touchReleased` turns false only
// when the press reached the centred card, and this is what later tells the drag and release code
// that release hooks are owed.
void MenuScrollview::OnPointerDown(const qe::PointerEventData& eventData) {
  if (!touchEnabled) return;
  // Must be read before StopMoving, after which there is no glide left to find.
  glideCut_ = IsGliding();
  StopMoving();
  startTouchPos = prevPosition = eventData.position;
  qe::GameObject* hit = eventData.hitObject.Get();
  if (qe::GameObject* card = OnTappedScrollView(hit, false)) {
    touchReleased = false;
    pressedCard_ = card;
    pressedObject_ = hit;
    OnInnerItemPressed(hit);
    OnItemPressed(card);
  }
}

// The first accepted drag event only anchors the drag; the content moves from the second one on.
// That second event also ends the press on the card, so a drag never turns into a click.
void MenuScrollview::OnDrag(const qe::PointerEventData& eventData) {
  if (!touchEnabled) return;
  if (isMoving) {
    if (!touchReleased) ReleasePressed();
    if (_bePressed) {
      MoveWithPointer(eventData.position);
      RecordSample(Upwards(eventData.position - prevPosition));
    }
  } else if (qe::Distance(eventData.position, startTouchPos) <
             kDragStartLimit * static_cast<float>(GetEngine().Screen().width)) {
    // Reached only while the pointer is less than a fifth of the screen width from where it went
    // down: on a screen 1000 pixels wide, 150 pixels away starts the drag and 250 does not.
    BeginDrag(eventData.position);
  }
  // Updated even when no drag has begun, so the first speed sample covers one event's movement and
  // not the whole way from the press.
  prevPosition = eventData.position;
}

void MenuScrollview::OnPointerUp(const qe::PointerEventData& eventData) {
  if (!touchEnabled) return;
  qe::GameObject* hit = eventData.hitObject.Get();
  if (isMoving) {
    // The drag's release ends in a snap of its own, so `glideCut_` is not consulted; the next
    // press overwrites it.
    ReleaseAfterDrag();
    return;
  }
  if (touchReleased) {
    // The press reached no centred card, so this is a tap elsewhere: it may send the view to
    // another card, but it clicks nothing.
    OnTappedScrollView(hit, true);
  } else {
    qe::GameObject* card = pressedCard_.Get();
    OnItemReleased(card);
    OnInnerItemReleased(pressedObject_.Get());
    touchReleased = true;
    // Tested again after the release hooks: the click needs the finger to be on the pressed card
    // still, and that card to be at the centre still.
    if (card && OnTappedScrollView(hit, false) == card) {
      OnItemClicked(card);
      OnInnerItemClicked(hit);
    }
  }
  // A press that stopped a glide and was let go without a drag would leave the cards half way:
  // the glide goes on to the nearest card, unless the tap itself sent the view to one.
  if (std::exchange(glideCut_, false) && !IsGliding()) SnapToNearest(0);
}

bool MenuScrollview::IsGliding() const {
  const qe::RectTransform* content = Content();
  return content && GetEngine().System<qe::TweenManager>().IsTweening(*content);
}

// Stores the gap between pointer and content, so that the content doesn't jump to the finger. With
// the pointer at 300 and the content at -850 the gap is 1150; when the pointer reaches 260,
// MoveWithPointer puts the content at -890. Without a content or canvas `isMoving` stays false,
// and the next drag event tries again.
void MenuScrollview::BeginDrag(qe::Vec2 pointer) {
  qe::RectTransform* content = Content();
  const qe::Canvas* canvas = qe::CanvasOf(GetGameObject());
  if (!content || !canvas) return;
  _bePressed = isMoving = true;
  _touchMovePreviousTimestamp = NowMilliseconds();
  // Samples left from an earlier swipe would otherwise count towards the speed of this one.
  _touchMoveDisplacements.clear();
  _touchMoveTimeDeltas.clear();
  qe::Vec2 at = canvas->RootCanvas().ScreenToCanvasPoint(pointer);
  scrollingDelta = AlongAxis(at, Axis()) - AlongAxis(content->anchoredPosition, Axis());
}

void MenuScrollview::MoveWithPointer(qe::Vec2 pointer) {
  qe::RectTransform* content = Content();
  const qe::Canvas* canvas = qe::CanvasOf(GetGameObject());
  if (!content || !canvas) return;
  qe::Vec2 at = canvas->RootCanvas().ScreenToCanvasPoint(pointer);
  // The axis that isn't assigned stays 0, so a drag also holds the content on its line.
  qe::Vec2 moved;
  AlongAxis(moved, Axis()) = AlongAxis(at, Axis()) - scrollingDelta;
  content->anchoredPosition = moved;
}

std::int64_t MenuScrollview::NowMilliseconds() const { return std::llround(GetEngine().Time().unscaledTime * 1000); }

// The two lists run in parallel, one time for each displacement, so they must grow and shrink
// together. Only the newest four samples are kept, so the speed reflects the end of the swipe.
void MenuScrollview::RecordSample(qe::Vec2 displacement) {
  const std::int64_t now = NowMilliseconds();
  _touchMoveDisplacements.push_back(displacement);
  _touchMoveTimeDeltas.push_back(static_cast<float>(now - _touchMovePreviousTimestamp) / 1000);
  _touchMovePreviousTimestamp = now;
  if (_touchMoveDisplacements.size() > kSampleCount) {
    _touchMoveDisplacements.erase(_touchMoveDisplacements.begin());
    _touchMoveTimeDeltas.erase(_touchMoveTimeDeltas.begin());
  }
}

// Setting `touchReleased` here is what limits the hooks to one call per press, as both callers
// test it first.
void MenuScrollview::ReleasePressed() {
  OnInnerItemReleased(pressedObject_.Get());
  OnItemReleased(pressedCard_.Get());
  touchReleased = true;
}

void MenuScrollview::ReleaseAfterDrag() {
  // A press whose drag never moved the content (a single drag event) still gets its release.
  if (!touchReleased) ReleasePressed();
  // Adds the time since the last drag event with no movement, so that a pause before lifting the
  // finger enters the speed.
  RecordSample({0, 0});
  isMoving = _bePressed = false;
  const qe::Vec2 velocity = SwipeVelocity(_touchMoveDisplacements, _touchMoveTimeDeltas, _touchTotalTimeThreshold);
  maxPosition = 3 * distanceBtwContents;
  // Only a swipe towards the right (or up) is held to three cards; one towards the left is not.
  qe::Vec2 v = velocity;
  // Projects the swipe half a second ahead. With cards 850 apart the limit is 2550: a speed of
  // 4000 gives 2000, 6000 gives 2550 instead of 3000, and -6000 gives -3000.
  const float offset = std::min(maxPosition, AlongAxis(v, Axis()) * 0.5f);
  const qe::Camera& camera = qe::Camera::Main(GetEngine());
  const qe::Vec2 screen = qe::ScreenPixels(GetEngine());
  const qe::Vec2 centre = screen * 0.5f;
  // Screen y grows downwards while the offset is y up, hence the minus.
  const qe::Vec2 aimedScreen =
      Axis() == 0 ? qe::Vec2{centre.x + offset, centre.y} : qe::Vec2{centre.x, centre.y - offset};
  const float landing = AlongAxis(camera.ScreenToWorldPoint(aimedScreen), Axis());
  // The top right corner of the screen; with the camera centred on the origin, its y is half the
  // screen height in world units.
  screenSizeInWrld = camera.ScreenToWorldPoint({screen.x, 0});
  // A swipe to the right brings in a card from the left, so the aim is the landing point with its
  // sign turned. With a half height of 5, a landing of 3 aims at -3, while 0.6 is under the limit
  // of 1 and settles on the card nearest the centre.
  SnapToNearest(std::abs(landing) < kFlickToNearest * screenSizeInWrld.y ? 0 : -landing);
}

// With cards at -6, 0 and 6 and an aim of -4 the distances are 2, 4 and 10, so the card at -6
// wins. On a tie the earlier sibling is kept, and a view without cards doesn't move.
void MenuScrollview::SnapToNearest(float aim) {
  qe::GameObject* nearest = nullptr;
  float best = 9999;
  for (int i = 0; i < ChildCount(); ++i) {
    qe::GameObject* child = ChildAt(i);
    const float distance = std::abs(AlongAxis(WorldPositionOf(*child), Axis()) - aim);
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  if (nearest) MoveToMenuItemOnTap(*nearest);
}

void MenuScrollview::MoveToMenuItemOnTap(qe::GameObject& card) {
  const float along = AlongAxis(WorldPositionOf(card), Axis());
  const float screenLength = Axis() == 0 ? ScreenUtils::ScreenWidth(1) : ScreenUtils::ScreenHeight(1);
  // Chosen before anything moves, while the card's position still tells how far it has to travel:
  // less than one screen length plays the short clip.
  const qe::AudioClipRef& clip = std::abs(along) < screenLength ? scrollShortAC : scrollLongAC;
  SoundManager::Audio::SoundEffect::PlaySound(audioSourceManager.Get(), clip, 1, false);

  StopMoving();
  nearestObjectInCenter = card;
  qe::RectTransform* content = Content();
  if (!content) return;
  qe::Vec2 target = content->anchoredPosition;
  // Shifts the content by the card's present offset from the centre: a card 850 to the right moves
  // the target 850 to the left. Both values are read after the old glide has stopped, so they
  // belong to the same moment.
  AlongAxis(target, Axis()) -= CanvasOffsetFromCentre(card);
  GetEngine().System<qe::TweenManager>().MoveAnchored(*content, target, kGlideSeconds).SetEase(GlideEase());
}

}  // namespace StageUtils::CustomScrollView
