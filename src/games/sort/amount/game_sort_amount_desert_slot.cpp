/*
 * Flies each bird to its place with its "put" animation looping, then switches it to "idle". It
 * also records the item's sound and the birds for the round's outro, which reads both from this
 * slot.
 */
#include "games/sort/amount/game_sort_amount_desert_slot.h"

#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kFirstSeconds = 2.5f;
constexpr float kReportSeconds = 3.6f;

}  // namespace

void GameSortAmoutnDesertSlot::InstallItem(qe::GameObject& item) {
  if (const auto* dragable = item.GetComponent<BaseDragableObject>()) {
    PlaySlotSound(dragable->soundRight);
    // Each new item overwrites the clip, so the outro plays the latest one.
    tempAudioClip = dragable->soundRight;
  }
  Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& picture) {
    const qe::Weak<qe::SkeletonAnimation> skeleton(picture.picture.GetComponent<qe::SkeletonAnimation>());
    // Only pictures with a skeleton are remembered for the outro; the others still move to their
    // place.
    if (skeleton.Get()) tempSkeletons.push_back(skeleton);
    SetLooping(skeleton, "put");
    MoveOnto(picture, picture.target.GetTransform(), picture.timing, qe::Ease::OutSine,
             [skeleton](qe::GameObject&) { SetLooping(skeleton, "idle"); });
  });
  // Three birds land at 2.5, 2.7 and 2.9 s, so all are down before the report at 3.6 s.
  ReportAfter(item, kReportSeconds);
}

}  // namespace QuilloryApp::GameSortAmount
