// The end of the Arctic size game: the shelf slides away, the fanfare, and the filled slots give way
// to their animals one after another, 0.5 s apart; the reward follows after 2 s.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesArcticOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesArcticOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
