// The vertical column that CommonRightShelf and MiddleShelf share: as many of the round's items as
// fit in the screen height, stacked and centred on local y 0, sliding in one after the other.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/routine/routine.h"
#include "framework/shelf/base_shelf.h"

namespace QuilloryApp::Shelf {

class ColumnShelf : public BaseShelf {
 public:
  float itemsSpace = 0.1f;

  void AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce) override;
  // The items become children parked below the view at local (0, −8, 0); then FindCurrentItems().
  void SetItems(const ItemList& items) override;
  // Fills `currentItems` from `allItems` (installed ones skipped) while they fit in the screen
  // height less two spaces; the walk stops at the first item that does not fit.
  void FindCurrentItems();
  void DeleteItem(qe::GameObject& item, bool alignAfterDelete);

 protected:
  // Whether an item's running tweens are killed before it is moved, for a call with `isItemReturn`.
  virtual bool KillsTweensOnReturn() const = 0;

 private:
};

}  // namespace QuilloryApp::Shelf
