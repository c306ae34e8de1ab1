/*
 * Builds the timeline of a sequence before it plays. The chaining methods check that the handle is
 * live, clamp negative times to 0 and pass the slot to the manager, which refuses the edit when
 * CanEdit fails. An accepted tween or callback becomes an item in time order, and the duration
 * grows to cover it. That duration is also where the next append lands, so the order of calls
 * shapes the timeline.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace qe {

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (Data()) Manager()->AddToSequence(GetSlot(), tween, TweenManager::Placement::Append, 0);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (Data()) Manager()->AddToSequence(GetSlot(), tween, TweenManager::Placement::Join, 0);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
  if (Data()) Manager()->AddToSequence(GetSlot(), tween, TweenManager::Placement::Insert, std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Data()) Manager()->AddInterval(GetSlot(), std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Data()) Manager()->AddCallback(GetSlot(), std::move(callback), 0, true);
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (Data()) Manager()->AddCallback(GetSlot(), std::move(callback), std::max(seconds, 0.0f), false);
  return *this;
}

float Sequence::Duration() const {
  const TweenData* sequence = Data();
  return sequence ? sequence->duration : 0;
}

namespace {

// Keeps items ordered by time; items at the same time keep the order they were added in.
void InsertByTime(SequenceData& data, SequenceItem item) {
  // With items at 0, 1 and 2, a new one at 1 goes just before 2, because upper_bound passes equal
  // times.
  const auto place = std::upper_bound(data.items.begin(), data.items.end(), item.at,
                                      [](double at, const SequenceItem& other) { return at < other.at; });
  data.items.insert(place, std::move(item));
}

}  // namespace

bool TweenManager::CanEdit(std::uint32_t sequence) {
  const TweenData& data = pool_[sequence];
  if (!data.started && data.position == 0 && data.IsTopLevel()) return true;
  Log("Tween: a sequence that has started or sits in another sequence can't take more items");
  return false;
}

void TweenManager::AddToSequence(std::uint32_t sequence, const TweenHandle& handle, Placement placement, double at) {
  if (!CanEdit(sequence)) return;
  TweenData* child = handle.Manager() == this ? handle.Data() : nullptr;
  // The child must be top-level, so it can't get two parents; the slot test stops a sequence from
  // containing itself.
  if (!child || handle.slot_ == sequence || !child->IsTopLevel() || child->started || child->position > 0) {
    Log("Tween: only a fresh tween of this engine (not yet played, not in a sequence) joins a sequence");
    return;
  }
  TweenData& owner = pool_[sequence];
  SequenceData& data = *owner.extras->sequence;
  // An endless child would have no finite length to place on the timeline.
  if (child->loops < 0) child->loops = 1;
  // Delay 0.5, duration 1 and 2 loops give 2.5; appended at 3, the child extends the sequence to
  // 5.5.
  const double length = child->delay + static_cast<double>(child->duration) * child->loops;
  if (placement == Placement::Append) at = owner.duration;
  if (placement == Placement::Join) at = data.lastInsertAt;
  // Intervals and callbacks leave this mark alone, so a Join after them still starts with the last
  // tween.
  data.lastInsertAt = at;
  child->parent = sequence;
  child->state = TweenState::Nested;
  orderChanged_ = true;  // the child leaves the top-level list
  owner.duration = std::max(owner.duration, static_cast<float>(at + length));
  InsertByTime(data, {at, length, handle.slot_, nullptr});
}

void TweenManager::AddCallback(std::uint32_t sequence, std::function<void()> callback, double at, bool append) {
  if (!callback || !CanEdit(sequence)) return;
  TweenData& owner = pool_[sequence];
  if (append) at = owner.duration;
  // A callback inserted at 5 in a sequence of 3 seconds stretches it to 5.
  owner.duration = std::max(owner.duration, static_cast<float>(at));
  InsertByTime(*owner.extras->sequence, {at, 0, kNoSlot, std::move(callback)});
}

void TweenManager::AddInterval(std::uint32_t sequence, double seconds) {
  if (!CanEdit(sequence)) return;
  // No item is stored: the longer duration alone moves the next append.
  pool_[sequence].duration += static_cast<float>(seconds);
}

}  // namespace qe
