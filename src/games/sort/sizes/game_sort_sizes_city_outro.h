// The end of the City size game: the shelf slides away, the fanfare, and the bikes shut their
// covers, switch on their lights and ride off one after another, 0.5 s apart; the reward follows
// after 2.5 s.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_outro.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesCityOutro : public SizeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesCityOutro"};

  void Play() override;
};

}  // namespace QuilloryApp::GameSortSizes
