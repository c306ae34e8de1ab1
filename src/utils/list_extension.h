// Copying and shuffling lists of any element type.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace StageUtils::CustomListExtension {

class ListExtension {
 public:
  // A new list with the same elements in the same order (the elements themselves are copied as values;
  // handles and pointers still point at the same things).
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return list;
  }

  // Shuffles in place with the engine's global generator. Each of the count − 1 steps swaps the last
  // unplaced position with a position drawn from the whole list (not only from the unplaced part), so
  // the orders are not all equally likely; the rounds and shelves are laid out by this very sequence
  // of draws. Lists of 0 or 1 element are left alone and draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int n = count; n > 1;) {
      const int k = qe::Random::Range(0, count);
      --n;
      using std::swap;
      swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }
};

}  // namespace StageUtils::CustomListExtension
