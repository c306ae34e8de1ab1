/*
 * Creates, finds, ends and frees tweens. New records come from the pool and get an entry in
 * order_, which kills and queries scan, skipping entries that are no longer top-level. Ending goes
 * in stages: Retire marks a tween and its items dead, a completion callback may run,
 * CompleteOperations releases whoever waits, and Compact later returns the slots to the pool.
 * Compact does nothing while depth_ is above 0, so records stay in place while Finish runs
 * callbacks.
 */
#include "engine/tween/tween_manager.h"

#include <utility>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween_property.h"

namespace qe {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

// Pending completions are dropped with the engine, not run: whatever waited on them is gone too.
TweenManager::~TweenManager() = default;

TweenManager& Tweens() { return Engine::Current().System<TweenManager>(); }

void TweenManager::RunPhase(FramePhase phase) {
  if (phase == FramePhase::Animation) Update(engine_.Time().deltaTime);
}

Tween TweenManager::Create(TweenProperty property, void* object, const Lifetime& target, TweenValue end, float duration,
                           std::uint8_t channels) {
  const std::uint32_t slot = pool_.Allocate();
  TweenData& tween = pool_[slot];
  tween.property = property;
  tween.object = object;
  tween.key = &target;
  tween.token = target.Token();
  tween.end = end;
  tween.duration = duration > 0 ? duration : 0;
  // A mask of 0 stands for all channels of the property.
  tween.channels = channels ? channels : AllChannels(property, 0);
  tween.partial = tween.channels != AllChannels(property, tween.channels);
  // The entry keeps the record's address, so the pool must not move records as it grows.
  order_.push_back({&tween, slot});
  return Tween(*this, slot, tween.generation);
}

Tween TweenManager::AnimateValue(const Lifetime& target, std::function<TweenValue()> get,
                                 std::function<void(TweenValue)> set, TweenValue end, std::uint8_t channels,
                                 float duration) {
  Tween tween = Create(TweenProperty::Custom, nullptr, target, end, duration, channels);
  TweenExtras& extras = pool_[tween.GetSlot()].Extras();
  extras.get = std::move(get);
  extras.set = std::move(set);
  return tween;
}

Sequence TweenManager::NewSequence() {
  const std::uint32_t slot = pool_.Allocate();
  TweenData& sequence = pool_[slot];
  sequence.property = TweenProperty::Sequence;
  // Replaces the out-quad default, since a sequence's own time runs linearly.
  sequence.ease = Ease::Linear;
  sequence.Extras().sequence = std::make_unique<SequenceData>();
  order_.push_back({&sequence, slot});
  return Sequence(*this, slot, sequence.generation);
}

TweenData* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
  TweenData& tween = pool_[slot];
  // The generation tells a handle to an earlier tween in this slot from one to the current tween.
  return tween.IsAlive() && tween.generation == generation ? &tween : nullptr;
}

bool TweenManager::KillSlot(std::uint32_t slot, bool complete) {
  TweenData& tween = pool_[slot];
  // Nested and dead tweens are left alone, so killing twice returns false the second time.
  if (!tween.IsTopLevel()) return false;
  if (!complete) {
    Retire(slot);
    CompleteOperations(slot);
  } else if (slot == stepping_) {
    completeRequested_ = true;  // done as soon as the step in progress returns
  } else {
    Finish(slot, true);
  }
  return true;
}

void TweenManager::Finish(std::uint32_t slot, bool jumpToEnd) {
  TweenData& tween = pool_[slot];
  ++depth_;
  if (jumpToEnd) {
    // Finishing can nest, as a callback run by Advance may complete another tween. The outer step
    // and its pending request are saved here and put back afterwards, so the inner one can't
    // overwrite them.
    const std::uint32_t outerStep = std::exchange(stepping_, slot);
    const bool outerRequest = std::exchange(completeRequested_, false);
    const double playTime = tween.position - tween.delay;
    int loops = tween.loops;
    if (loops < 0) {  // endless: the end of the loop in progress
      loops = 1;
      // After 2.5 seconds of play with loops of 1 second this gives 1 + 2 = 3, so the tween jumps
      // to 3 seconds past its delay.
      if (tween.duration > 0 && playTime > 0) loops += static_cast<int>(playTime / tween.duration);
    }
    const Outcome outcome = Advance(slot, tween.delay + static_cast<double>(tween.duration) * loops, false);
    stepping_ = outerStep;
    completeRequested_ = outerRequest;
    if (outcome == Outcome::TargetLost) {
      Retire(slot);
      CompleteOperations(slot);
    }
    // A callback during Advance may have killed the tween, and a killed tween must not run its
    // completion callback. The lost target ends here as well.
    if (!tween.IsAlive()) {
      --depth_;
      return;
    }
  }
  // Moved into a local, the callback outlives any change to the record while it runs.
  const TweenCallback onComplete = tween.extras ? std::move(tween.extras->onComplete) : nullptr;
  // Dead before the callback runs, so code in the callback sees a stale handle and can't end the
  // tween again.
  Retire(slot);
  if (onComplete) (*onComplete)();
  CompleteOperations(slot);
  --depth_;
}

void TweenManager::Retire(std::uint32_t slot) {
  TweenData& tween = pool_[slot];
  tween.state = TweenState::Dead;
  orderChanged_ = true;
  if (tween.property != TweenProperty::Sequence) return;
  // Items die with their sequence, nested sequences included, which turns their handles stale too.
  for (const SequenceItem& item : tween.extras->sequence->items)
    if (item.slot != kNoSlot) Retire(item.slot);
}

void TweenManager::CompleteOperations(std::uint32_t slot) {
  TweenData& tween = pool_[slot];
  if (!tween.extras) return;
  // The local copy keeps the operation alive while Complete runs.
  if (AsyncOperationPtr operation = tween.extras->completion) operation->Complete();
  if (tween.property != TweenProperty::Sequence) return;
  for (const SequenceItem& item : tween.extras->sequence->items)
    if (item.slot != kNoSlot) CompleteOperations(item.slot);
}

void TweenManager::Compact() {
  // When depth_ blocks the work, orderChanged_ stays set and a later call does it.
  if (depth_ > 0 || !orderChanged_) return;
  orderChanged_ = false;
  // The dead are found before any is freed: freeing a sequence resets its items, and an item added
  // since the last compaction still has an entry of its own further on, which would then read as
  // dead and be freed a second time.
  std::vector<std::uint32_t> dead;
  std::size_t kept = 0;
  for (const TopLevelEntry entry : order_) {
    if (entry.tween->IsTopLevel())
      order_[kept++] = entry;
    else if (entry.tween->parent == kNoSlot)  // dead; a tween moved into a sequence is freed with it
      dead.push_back(entry.slot);
  }
  order_.resize(kept);
  for (const std::uint32_t slot : dead) FreeTree(slot);
}

void TweenManager::FreeTree(std::uint32_t slot) {
  TweenData& tween = pool_[slot];
  // Items go first, because the list naming them sits in the sequence's own record.
  if (tween.property == TweenProperty::Sequence)
    for (const SequenceItem& item : tween.extras->sequence->items)
      if (item.slot != kNoSlot) FreeTree(item.slot);
  pool_.Free(slot);
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  // Collect first: completing one tween runs callbacks that may create or end others.
  std::vector<std::uint32_t> matched;
  for (const TopLevelEntry entry : order_)
    if (entry.tween->IsTopLevel() && match(*entry.tween)) matched.push_back(entry.slot);
  int ended = 0;
  // KillSlot checks each one again: a callback from an earlier completion may have ended it or
  // moved it into a sequence, and then it is not counted.
  for (const std::uint32_t slot : matched) ended += KillSlot(slot, complete) ? 1 : 0;
  return ended;
}

template <class Match>
bool TweenManager::AnyWhere(Match match) const {
  for (const TopLevelEntry entry : order_)
    if (entry.tween->IsTopLevel() && match(*entry.tween)) return true;
  return false;
}

namespace {

bool HasId(const TweenData& tween, const TweenId& id) {
  // Two empty variants compare equal, so without the index test an empty id would match tweens
  // that have extras but no id.
  return tween.extras && tween.extras->id.index() != 0 && tween.extras->id == id;
}

}  // namespace

int TweenManager::Kill(const Lifetime& target, bool complete) {
  // Sequences have a null key and nested tweens are not top-level, so a kill by target reaches
  // neither.
  return KillWhere([&target](const TweenData& tween) { return tween.key == &target; }, complete);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  return KillWhere([&id](const TweenData& tween) { return HasId(tween, id); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const TweenData&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Lifetime& target) const {
  return AnyWhere([&target](const TweenData& tween) { return tween.key == &target; });
}

bool TweenManager::IsTweening(const TweenId& id) const {
  return AnyWhere([&id](const TweenData& tween) { return HasId(tween, id); });
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  // Paused tweens count, and a sequence counts as one whatever it holds.
  for (const TopLevelEntry entry : order_)
    if (entry.tween->IsTopLevel()) ++count;
  return count;
}

}  // namespace qe
