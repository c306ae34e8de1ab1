// The space end of the game: the shelf slides away, the fanfare sounds and the rockets take off one
// after another, half a second apart.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesSpaceOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesSpaceOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
