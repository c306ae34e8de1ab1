// A paging scroll view: a line of large cards on a canvas that the child drags; on release it picks
// the card that comes to rest in the centre (from the speed of the end of the swipe) and glides
// there with an ease and a sound. Horizontal lines are an endless ring: every frame at most one card
// moves from the fuller side to the other, until half of them lie left of the centre.
//
// A subclass builds its cards, calls CreateScrollView (which makes "ScrollView_main", a transparent
// image that catches touches anywhere on the view, and inside it "ScrollView_rect", the content that
// moves) and SetTouchEnabled(true). It hears of presses, releases and clicks on the centred card
// through six hooks: the card ones get the card, the inner ones the object the pointer hit inside it
// (or the card itself, or "ScrollView_main"). A tap on a card that is not centred brings that card
// to the centre and clicks nothing.
//
//   press centred card ─ OnInnerItemPressed(hit), OnItemPressed(card)
//   release without a drag ─ OnItemReleased, OnInnerItemReleased, then (still on that card)
//                            OnItemClicked, OnInnerItemClicked
//   drag after the press ─ OnInnerItemReleased, OnItemReleased once, and no click
//
// The release hooks always get the card and object that the press reached, so whatever a press hook
// changed (a tint) is undone even when the finger has left them. The content follows the finger in
// canvas units; the swipe speed is measured in screen pixels on the engine's unscaled time, which
// only moves forwards, so a step of the wall clock can't turn a swipe round or make it endless.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "shell/scroll/scroll_options.h"

namespace StageUtils::CustomScrollView {

class MenuScrollview : public qe::Component,
                       public qe::PointerDownHandler,
                       public qe::DragHandler,
                       public qe::PointerUpHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"MenuScrollview", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<MenuScrollview>& fields) {
    fields.Field("orientation", &MenuScrollview::orientation).Field("scrollEase", &MenuScrollview::scrollEase);
  }

  static constexpr const char* kMainName = "ScrollView_main";
  static constexpr const char* kRectName = "ScrollView_rect";
  static constexpr const char* kScrollShortClip = "mm_scroll_short";
  static constexpr const char* kScrollLongClip = "mm_scroll_long";
  static constexpr int kCanvasSortingOrder = 100;
  static constexpr float kReferenceSize = 1080;
  static constexpr float kGlideSeconds = 1;
  static constexpr std::size_t kSampleCount = 4;
  static constexpr float kDragStartLimit = 0.2f;    // of the screen width, pixels
  static constexpr float kCentreRadius = 0.085f;    // of the screen height, world units
  static constexpr float kFlickToNearest = 0.2f;    // of the half screen height, world units
  static constexpr float kVisibleHalfWidth = 1.5f;  // screen heights, world units
  static constexpr int kRingSortingOrder = 2000;

  Orientation orientation = Orientation::Horizontal;
  qe::Weak<qe::GameObject> scrollRect;        // "ScrollView_rect": the content, parent of the cards
  qe::Weak<qe::GameObject> scrollRectParent;  // "ScrollView_main"
  float distanceBtwContents = 0;              // first card's width + the gap, canvas units
  ScrollEase scrollEase = ScrollEase::BackOut;
  qe::Weak<qe::GameObject> nearestObjectInCenter;
  std::vector<qe::Weak<qe::GameObject>> scrollItems;
  std::vector<qe::Vec2> _touchMoveDisplacements;  // screen pixels, y up
  std::vector<float> _touchMoveTimeDeltas;        // seconds
  float spaceBtwObjects = 0;
  qe::Vec2 prevPosition;   // screen pixels
  qe::Vec2 startTouchPos;  // screen pixels
  qe::Vec3 screenSizeInWrld;
  std::int64_t _touchMovePreviousTimestamp = 0;  // milliseconds of the engine's unscaled time
  float scrollingDelta = 0;                      // canvas units
  float _touchTotalTimeThreshold = 0.5f;
  float maxPosition = 0;
  bool isMoving = false;
  bool _bePressed = false;
  bool touchReleased = true;
  bool touchEnabled = false;
  bool glideCut_ = false;  // the press under way stopped a glide
  qe::Weak<SoundManager::Audio::AudioController> audioSourceManager;
  qe::AudioClipRef scrollShortAC;
  qe::AudioClipRef scrollLongAC;

  // Builds the view from `listOfMenuItems`, in that order, with `spaceBtwObjects` canvas units
  // between neighbours; each card is renamed to its place from "1".
  void CreateScrollView(const std::vector<qe::GameObject*>& listOfMenuItems, float spaceBtwObjects);
  // Centres a card at once, or gliding with the ease over |its distance in cards| × `speedMove`
  // seconds. Nothing for a missing card.
  void ScrollToItem(qe::GameObject* menuItemGO, bool withAnimation, float speedMove);
  qe::GameObject* GetCurrentObjectInCenter() const { return nearestObjectInCenter.Get(); }
  // `relativeIndex` children after (negative: before) the centred one in sibling order; null past
  // either end.
  qe::GameObject* GetObjectRelativeToCenter(int relativeIndex) const;
  // The child after / before the centred one, wrapping round.
  qe::GameObject* GetNextObjectToCenter() const;
  qe::GameObject* GetPreviousObjectToCenter() const;
  void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }
  // The card that holds `touchedObject` when it is the centred one and lies at the centre; else
  // null, after bringing the card to the centre when `moveToAnother`.
  qe::GameObject* OnTappedScrollView(qe::GameObject* touchedObject, bool moveToAnother);

  void OnDrag(const qe::PointerEventData& eventData) override;
  void OnPointerDown(const qe::PointerEventData& eventData) override;
  void OnPointerUp(const qe::PointerEventData& eventData) override;

  // Where an interface element's pivot is in the world (the origin when it is not on a canvas).
  static qe::Vec3 WorldPositionOf(const qe::GameObject& element);

 protected:
  virtual void OnItemClicked(qe::GameObject* menuItem) = 0;
  virtual void OnItemPressed(qe::GameObject* menuItem) = 0;
  virtual void OnItemReleased(qe::GameObject* menuItem) = 0;
  virtual void OnInnerItemClicked(qe::GameObject* menuItem) = 0;
  virtual void OnInnerItemPressed(qe::GameObject* menuItem) = 0;
  virtual void OnInnerItemReleased(qe::GameObject* menuItem) = 0;

  // The endless ring (see the top of this file).
  void Update() override;

  // The content's children (the cards, in their ring order).
  int ChildCount() const;
  qe::GameObject* ChildAt(int index) const;

 private:
  int Axis() const { return orientation == Orientation::Horizontal ? 0 : 1; }
  qe::RectTransform* Content() const;
  void BuildHolders();
  void SetupCanvas();
  void SetupScoll(const std::vector<qe::GameObject*>& listOfMenuItems);
  // The card among `scrollItems` at or above `object`, or null.
  qe::GameObject* CardOf(qe::GameObject* object) const;
  bool IsCentredAtCentre(const qe::GameObject& card) const;
  // The centred card's place among the content's children, or -1 when it is not one of them.
  int CentredSiblingIndex() const;

  void StopMoving();
  void BeginDrag(qe::Vec2 pointer);
  void MoveWithPointer(qe::Vec2 pointer);
  void RecordSample(qe::Vec2 displacement);
  std::int64_t NowMilliseconds() const;
  // The release hooks for what the press reached.
  void ReleasePressed();
  void ReleaseAfterDrag();
  // Glides to the card nearest to `aim` (world units along the axis from the centre).
  void SnapToNearest(float aim);
  bool IsGliding() const;
  // Glides the content until `card` is centred, with the short or long scroll sound.
  void MoveToMenuItemOnTap(qe::GameObject& card);
  qe::Ease GlideEase() const { return scrollEase == ScrollEase::SineOut ? qe::Ease::OutSine : qe::Ease::OutBack; }
  void UpdateRing();
  // The card's offset from the canvas centre along the scroll axis, canvas units.
  float CanvasOffsetFromCentre(const qe::GameObject& card) const;

  qe::Weak<qe::GameObject> pressedCard_;
  qe::Weak<qe::GameObject> pressedObject_;
};

}  // namespace StageUtils::CustomScrollView
