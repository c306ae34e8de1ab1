/*
 * Finds the keys around a time by binary search, blending value keys and holding image keys.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace qe {

Vec2 SampleKeys(const std::vector<Key>& keys, float time) {
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& key = *(next - 1);
  // The next key is later than the time and this one is not, so the divisor is positive. Keys at 1
  // and 3 with time 2 give t = 0.5.
  const float t = (time - key.time) / (next->time - key.time);
  return Lerp(key.value, next->value, key.curve.Progress(t));
}

const ImageKey* SlotImageTimeline::KeyAt(float time) const {
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ImageKey& k) { return t < k.time; });
  return next == keys.begin() ? nullptr : &*(next - 1);
}

}  // namespace qe
