// The Sea amount slots of a list of slot objects, for the animations that bring the boats in and out.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/game_object.h"
#include "games/sort/amount/game_sort_amount_sea_slot.h"

namespace QuilloryApp::GameSortAmount {

// Calls `boat(slot, k)` for the k-th (k = 1, 2, ...) object of `slots` that carries a Sea slot; k
// counts every entry, so a missing one leaves its place in the order.
template <class Action>
void ForEachBoat(const std::vector<qe::Weak<qe::GameObject>>& slots, Action boat) {
  for (std::size_t k = 0; k < slots.size(); ++k)
    if (qe::GameObject* object = slots[k].Get())
      if (auto* sea = object->GetComponent<GameSortAmoutnSeaSlot>()) boat(*sea, static_cast<float>(k + 1));
}

}  // namespace QuilloryApp::GameSortAmount
