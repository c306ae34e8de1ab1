// The base of the shelves that hold a round's items and line them up (shelves of Part "shelves":
// CommonRightShelf, MiddleShelf, TopShelf). A plain BaseShelf takes its items onto layer "Shelf" and
// does not arrange them.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::Shelf {

using ItemList = std::vector<qe::Weak<qe::GameObject>>;

class BaseShelf : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseShelf"};

  // The items lined up now.
  ItemList currentItems;
  // The items of the current round, as the controller gave them.
  ItemList allItems;

  // Lines up `currentItems`. `withAnimation`: tween rather than jump; `isItemReturn`: brings back a
  // dropped item (duration by distance, ease out-back); `atOnce`: every item moves together and no
  // appear sound plays. The base does nothing.
  virtual void AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce);
  // Takes a new round's items: they become children of the shelf (keeping their local values) on
  // layer "Shelf", order 10.
  virtual void SetItems(const ItemList& items);

  const ItemList& GetCurrentItems() const { return currentItems; }
  // The extent of the item's box collider bounds, else of its sprite renderer's, else (0, 0).
  static qe::Vec2 GetItemSize(const qe::GameObject& item);

 protected:
  // Makes each item a child of the shelf, keeping its local values.
  void AdoptItems(const ItemList& items);
  // Plays the item's appear sound `delay` seconds from now (a timer beside its move); nothing for an
  // item that is not draggable.
  void PlayAppearSoundAfter(const qe::GameObject& item, float delay);

 private:
  qe::Routine PlayAfter(float delay, qe::AudioClipRef clip);
};

}  // namespace QuilloryApp::Shelf
