// A boat that carries the things it is given. It rocks gently all game long; with each round it drops
// in from above the screen (`Show`), empty again, and with the round's end it rises out (`Hide`).
// A thing given to it slides into its place on the deck and rides along.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmoutnSeaSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmoutnSeaSlot"};
  static void Describe(qe::Fields<GameSortAmoutnSeaSlot>& fields) {
    fields.Base<BaseSlot>().Field("holder", &GameSortAmoutnSeaSlot::holder);
  }

  qe::Weak<qe::GameObject> holder;                  // the boat; the slot and its things ride in it
  qe::Vec3 visiblePosition{};                       // the holder's world position as the scene puts it
  qe::Vec3 hiddenPosition{};                        // one screen height above that
  std::vector<qe::Weak<qe::GameObject>> tempItems;  // the pictures delivered since the last Show

  void InstallItem(qe::GameObject& item) override;
  // Brings the boat to its visible place (in 1 s, out-back, after `delay`; or at once) and clears the
  // deck of the last round's things.
  void Show(bool withAnimation, float delay);
  // Takes the boat to its hidden place above the screen (in 1 s, in-back, after `delay`; or at once).
  void Hide(bool withAnimation, float delay);

 protected:
  void Awake() override;
  // Starts the rocking, by the slot's tag.
  void Start() override;

 private:
  // Stops only the boat's move in or out: its rocking runs on the same transform and goes on.
  void StopMove();
  void MoveHolder(qe::Vec3 to, bool withAnimation, float delay, qe::Ease ease);

  qe::Tween move_;
};

}  // namespace QuilloryApp::GameSortAmount
