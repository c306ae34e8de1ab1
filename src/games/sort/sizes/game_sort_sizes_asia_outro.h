// The end of the Asia size game: the dishes put their lids on one after another, 0.3 s apart, and
// the fanfare sounds once, with the first dish; the reward follows after 2 s.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesAsiaOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesAsiaOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
