// A group of the sort-by-type game, standing left or right of the middle shelf. A sorted item flies
// to its home place in the group while its picture shrinks a little, pops back, plays its put
// animation and is reported; it then stays listed in `items`, with those that stood in the group
// from the start. A press on an installed item plays its tap animation; at the end of the game every
// item of the group plays its final animation.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"
#include "framework/base_slot.h"
#include "framework/outro_slot.h"

namespace QuilloryApp::GameSortTypes {

class GameSortTypesSlot : public BaseSlot, public OutroSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortTypesSlot"};
  static void Describe(qe::Fields<GameSortTypesSlot>& fields) {
    fields.Base<BaseSlot>().Field("items", &GameSortTypesSlot::items);
  }

  std::vector<qe::Weak<qe::GameObject>> items;  // shown in this group

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
  // A press on an installed item plays its tap animation.
  void OnPointerDown(const qe::PointerEventData& eventData);

 protected:
  // The items that stand in the group from the start idle; presses are listened to.
  void Start() override;

 private:
  void Installed(qe::GameObject& item, qe::GameObject& picture);
};

}  // namespace QuilloryApp::GameSortTypes
