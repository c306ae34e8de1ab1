// The Wild West end of the game: the boats row off one after another, 0.4 s apart. The fanfare sounds
// once, as the first boat casts off, whatever the number of boats (also with none).
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesWildWestOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesWildWestOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
