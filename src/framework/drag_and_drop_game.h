// The controller of the sorting games: pointer events pick up a free item, drag it, and ask it
// whether it is near its right slot (while moving) or inside a slot's box (on release). A right item
// goes to its slot; a wrong one shakes and flies back to the shelf; one dropped elsewhere flies back.
// Hints stop while a finger holds an item and start again (8 s, then every 8 s) when it is lifted.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"
#include "framework/base_game_controller.h"

namespace QuilloryApp {

class DragAndDropGame : public BaseGameController {
 public:
  static constexpr qe::DocumentType kDocumentType{"DragAndDropGame"};
  static void Describe(qe::Fields<DragAndDropGame>& fields) { fields.Base<BaseGameController>(); }

  qe::Weak<qe::GameObject> currentItem;

  virtual void OnPointerDown(const qe::PointerEventData& eventData);
  virtual void OnPointerUp(const qe::PointerEventData& eventData);
  virtual void OnDrag(const qe::PointerEventData& eventData);
  // The round-completion check: the round ends when every current shelf item is installed.
  void ItemInstalled(qe::GameObject& item) override;
  // A drag hint from the first item not yet installed to its placeholder.
  void ShowHint() override;
  // Hands the item to its right slot.
  virtual void InstallItem(qe::GameObject& item);

 protected:
  void Start() override;

 private:
  // Brings every item of the shelf back into its place at once.
  void ReturnItemsToShelf();
};

}  // namespace QuilloryApp
