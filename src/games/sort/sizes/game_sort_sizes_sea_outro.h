// The sea's end of the game: every creature on the sea floor plays its "out" at once, the shelf
// slides away and the fanfare sounds.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesSeaOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesSeaOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
