/*
 * Both the round's progress and the hint rest on the first shelf entry that still exists and is
 * not tagged installed.
 */
#include "games/sort/refilling_shelf_game.h"

#include "framework/item_tags.h"
#include "framework/shelf/column_shelf.h"

namespace QuilloryApp {

namespace {

const qe::GameObject* FirstOnShelf(const Shelf::BaseShelf& shelf) {
  for (const auto& entry : shelf.GetCurrentItems())
    if (const qe::GameObject* object = entry.Get(); object && !object->CompareTag(ItemTags::kInstalled)) return object;
  return nullptr;
}

}  // namespace

void RefillingShelfGame::ItemInstalled(qe::GameObject& /*item*/) {
  Shelf::BaseShelf* itemShelf = GetShelf();
  if (!itemShelf) return;
  if (FirstOnShelf(*itemShelf)) {
    // Only a column picks its items anew, and it does so before the alignment, which then places
    // the new selection.
    if (auto* column = dynamic_cast<Shelf::ColumnShelf*>(itemShelf)) column->FindCurrentItems();
    itemShelf->AlignCurrentItems(true, false, true);
    return;
  }
  // Here the flag means that the round's end has been handled. It is set before `FinishRound`, so
  // a report arriving during that call cannot finish the round twice.
  if (roundStarted) return;
  roundStarted = true;
  FinishRound();
}

void RefillingShelfGame::ShowHint() {
  const Shelf::BaseShelf* itemShelf = GetShelf();
  const qe::GameObject* item = itemShelf ? FirstOnShelf(*itemShelf) : nullptr;
  if (!item) return;
  if (const auto target = HintTarget(*item)) HintDrag(item->GetTransform().Position(), *target);
}

}  // namespace QuilloryApp
