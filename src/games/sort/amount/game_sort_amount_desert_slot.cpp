#include "games/sort/amount/game_sort_amount_desert_slot.h"

#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kFirstSeconds = 2.5f;
constexpr float kReportSeconds = 3.6f;

}  // namespace

void GameSortAmoutnDesertSlot::InstallItem(qe::GameObject& item) {
  if (const auto* dragable = item.GetComponent<BaseDragableObject>()) {
    PlaySlotSound(dragable->soundRight);
    tempAudioClip = dragable->soundRight;
  }
  Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& picture) {
    const qe::Weak<qe::SkeletonAnimation> skeleton(picture.picture.GetComponent<qe::SkeletonAnimation>());
    if (skeleton.Get()) tempSkeletons.push_back(skeleton);
    picture.picture.GetTransform().SetParent(picture.target.GetTransform().Parent());
    SetLooping(skeleton, "put");
    TweenExtension::DoTransform2D(picture.picture, picture.target.GetTransform(), picture.timing, true, true,
                                  qe::Ease::OutSine)
        .OnComplete([skeleton, bird = qe::Weak<qe::GameObject>(&picture.picture)] {
          if (qe::GameObject* landed = bird.Get()) GameObjectExtension::SetSortingLayer(*landed, "Default");
          SetLooping(skeleton, "idle");
        });
  });
  ReportAfter(item, kReportSeconds);
}

}  // namespace QuilloryApp::GameSortAmount
