/*
 * Connects the small handle to the manager's record. Calls go through Data(), which looks up slot
 * and generation anew and yields null for a stale handle, so the pointer is used within one call
 * and not kept. Setters write straight into the record, while ending a tween is left to the
 * manager.
 */
#include "engine/tween/tween_manager.h"

namespace qe {

TweenHandle::TweenHandle(TweenManager& manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(&manager), slot_(slot), generation_(generation) {}

TweenData* TweenHandle::Data() const {
  TweenManager* manager = manager_.Get();
  return manager ? manager->Find(slot_, generation_) : nullptr;
}

bool TweenHandle::IsAlive() const { return Data() != nullptr; }

// A nested tween counts as playing, since only its own Paused state is tested.
bool TweenHandle::IsPlaying() const {
  const TweenData* tween = Data();
  return tween && tween->state != TweenState::Paused;
}

void TweenHandle::Pause() const {
  // Only Playing may change here: overwriting Nested would make the tween top-level while its
  // sequence still holds it.
  if (TweenData* tween = Data(); tween && tween->state == TweenState::Playing) tween->state = TweenState::Paused;
}

void TweenHandle::Play() const {
  if (TweenData* tween = Data(); tween && tween->state == TweenState::Paused) tween->state = TweenState::Playing;
}

void TweenHandle::Kill(bool complete) const {
  if (Data()) Manager()->KillSlot(slot_, complete);
}

AsyncOperationPtr TweenHandle::Completion() const {
  TweenData* tween = Data();
  if (!tween) {
    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    return done;
  }
  AsyncOperationPtr& operation = tween->Extras().completion;
  // Created on the first request, then shared by later callers.
  if (!operation) operation = std::make_shared<AsyncOperation>();
  return operation;
}

void TweenHandle::ApplyDelay(float seconds) const {
  // Refused once nested, because the sequence has already computed the item's length from delay
  // and loops.
  if (TweenData* tween = Data(); tween && tween->IsTopLevel()) tween->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::ApplyLoops(int count, LoopType type) const {
  if (TweenData* tween = Data(); tween && tween->IsTopLevel()) {
    // A count of -5 becomes -1, and 0 becomes 1.
    tween->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    tween->loopType = type;
  }
}

void TweenHandle::ApplyId(TweenId id) const {
  if (TweenData* tween = Data()) tween->Extras().id = std::move(id);
}

namespace {

TweenCallback Share(std::function<void()> callback) {
  // An empty function becomes null, so setting one clears the callback.
  return callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

}  // namespace

void TweenHandle::ApplyOnComplete(std::function<void()> callback) const {
  if (TweenData* tween = Data()) tween->Extras().onComplete = Share(std::move(callback));
}

void TweenHandle::ApplyOnUpdate(std::function<void()> callback) const {
  if (TweenData* tween = Data()) tween->Extras().onUpdate = Share(std::move(callback));
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* tween = Data()) tween->ease = ease;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenData* tween = Data(); tween && !tween->started) tween->relative = relative;
  return *this;
}

}  // namespace qe
