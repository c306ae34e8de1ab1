/*
 * Awake notes the boat's two resting places, and Start sets it rocking by a rotation tween that is
 * separate from its moves. Show and Hide both stop the move under way before making a new one,
 * held in move_. InstallItem gathers the delivered pictures in tempItems, and the next Show makes
 * them transparent and empties the list.
 */
#include "games/sort/amount/game_sort_amount_sea_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/amount/game_sort_amount_sea_rocking.h"
#include "games/sort/slot_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kFirstSeconds = 0.4f;
constexpr float kReportSeconds = 0.5f;
constexpr float kMoveSeconds = 1;

}  // namespace

void GameSortAmoutnSeaSlot::Awake() {
  // Read in Awake because the start settings lift the boat in their Start; read later, the raised
  // place could be taken for the visible one. Without a holder both places are reckoned from zero.
  if (qe::GameObject* boat = holder.Get()) visiblePosition = boat->GetTransform().Position();
  hiddenPosition = visiblePosition + qe::Vec3{0, StageUtils::ScreenUtils::ScreenHeight(1), 0};
}

void GameSortAmoutnSeaSlot::Start() {
  qe::GameObject* boat = holder.Get();
  if (!boat) return;
  const SeaRocking rocking = SeaRockingFor(GetGameObject().Tag());
  qe::Transform& t = boat->GetTransform();
  // Starting at one end of the swing makes the yoyo even: for "amount-2" it goes from 1 to -1
  // degrees in 3.5 s and back in another 3.5 s.
  t.SetLocalRotation(rocking.startDegrees);
  GetEngine()
      .System<qe::TweenManager>()
      .RotateLocal(t, -rocking.startDegrees, rocking.halfPeriod)
      .SetEase(qe::Ease::InOutSine)
      .SetLoops(-1, qe::LoopType::Yoyo);
}

void GameSortAmoutnSeaSlot::InstallItem(qe::GameObject& item) {
  Receive(item, Tagging::AtOnce, kFirstSeconds, [this](const Picture& placed) {
    tempItems.emplace_back(&placed.picture);
    MoveOnto(placed, placed.target.GetTransform(), placed.timing, qe::Ease::OutSine,
             [sound = placed.item.soundRight](qe::GameObject&) { PlaySlotSound(sound); });
  });
  ReportAfter(item, kReportSeconds);
}

void GameSortAmoutnSeaSlot::Show(bool withAnimation, float delay) {
  // Otherwise a Hide still running would pull the boat against the new move.
  StopMove();
  MoveHolder(visiblePosition, withAnimation, delay, qe::Ease::OutBack);
  // The things vanish at once, not after `delay`, so a boat waiting above the screen is already
  // empty when it comes down. A picture that no longer exists is skipped.
  for (const auto& delivered : tempItems)
    if (qe::GameObject* picture = delivered.Get()) GameObjectExtension::SetOpacity(*picture, 0, false);
  tempItems.clear();
}

void GameSortAmoutnSeaSlot::Hide(bool withAnimation, float delay) {
  StopMove();
  MoveHolder(hiddenPosition, withAnimation, delay, qe::Ease::InBack);
}

// Also called before any move was made, as by the first Hide, when move_ is still
// default-constructed.
void GameSortAmoutnSeaSlot::StopMove() { move_.Kill(); }

void GameSortAmoutnSeaSlot::MoveHolder(qe::Vec3 to, bool withAnimation, float delay, qe::Ease ease) {
  qe::GameObject* boat = holder.Get();
  if (!boat) return;
  // The move at once writes back the boat's present z, so its depth stays as it was.
  if (withAnimation)
    move_ = TweenExtension::DoMove2D(*boat, {to.x, to.y}, false, kMoveSeconds, ease, delay);
  else
    boat->GetTransform().SetPosition({to.x, to.y, boat->GetTransform().Position().z});
}

}  // namespace QuilloryApp::GameSortAmount
