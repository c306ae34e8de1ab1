// The colouring game's column of paint pots on the right screen edge: every pot is shown, stacked
// and centred on local y 0, without hiding and without sounds.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "framework/shelf/base_shelf.h"

namespace QuilloryApp::Shelf {

class GameShelfRight : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameShelfRight"};
  static void Describe(qe::Fields<GameShelfRight>& fields) { fields.Field("itemsSpace", &GameShelfRight::itemsSpace); }

  ItemList currentItems;
  ItemList allItems;
  float itemsSpace = 0.1f;

  void SetItems(const ItemList& items);
  void FindCurrentItems();
  void AlignCurrentItems(bool withAnimation);
  const ItemList& GetCurrentItems() const { return currentItems; }
  // Shrinks the pot away and closes the column up.
  void DeleteItem(qe::GameObject& item);

 protected:
  void Start() override;
};

}  // namespace QuilloryApp::Shelf
