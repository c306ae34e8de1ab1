// The row at the top of the screen: each item has a home in the row, centred on local x 0. Items
// come down from above the row; a placed item's home stays empty and a returned item goes back to
// its own home.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/shelf/base_shelf.h"

namespace QuilloryApp::Shelf {

class TopShelf : public BaseShelf {
 public:
  static constexpr qe::DocumentType kDocumentType{"TopShelf"};
  static void Describe(qe::Fields<TopShelf>& fields) {
    fields.Base<BaseShelf>().Field("itemsSpace", &TopShelf::itemsSpace);
  }

  std::vector<qe::Vec3> itemsPositions;  // the homes, by item index
  float itemsSpace = 1;

  void AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce) override;
  // Every item of the round is current (no room limit); each gets its home and waits above it.
  void SetItems(const ItemList& items) override;

 protected:
  void Start() override;

 private:
};

}  // namespace QuilloryApp::Shelf
