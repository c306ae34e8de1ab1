// A tree house that is built up from the parts the child brings: each part slides into its place.
// The chimney pipe starts to smoke once it sits on the roof; a puff that breathes in and out for
// the rest of the game.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizeJungleSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizeJungleSlot"};
  static void Describe(qe::Fields<GameSortSizeJungleSlot>& fields) { fields.Base<BaseSlot>(); }

  void InstallItem(qe::GameObject& item) override;

  // The picture's child "smoke" appears and breathes without end; a picture without it is logged
  // and left as it is.
  static void StartSmoke(qe::GameObject& picture);
};

}  // namespace QuilloryApp::GameSortSizes
