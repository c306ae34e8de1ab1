// The board of one puzzle picture: its own sprite renderer shows the faint whole picture as a guide;
// its children "part-1" to "part-4" are the quarters (each a `DragableObject` with a sprite renderer
// and a start place beside the board as `initObject`), and "skeleton" is the living picture that
// takes over, in place, when the quarters are assembled. Everything it shows is found by name from
// the current pack and the picture's number.
#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "framework/base_game_object.h"
#include "framework/dragable_object.h"

namespace qe {
class SkeletonAnimation;
}

namespace QuilloryApp::PuzzlesGame {

class GamePuzzlesPrefab : public BaseGameObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"GamePuzzlesPrefab"};
  static void Describe(qe::Fields<GamePuzzlesPrefab>& fields) {
    fields.Base<BaseGameObject>()
        .Field("parts", &GamePuzzlesPrefab::parts)
        .Field("puzzlesImages", &GamePuzzlesPrefab::puzzlesImages)
        .Field("skeletons", &GamePuzzlesPrefab::skeletons);
  }

  std::vector<qe::Weak<DragableObject>> parts;  // top-left, top-right, bottom-left, bottom-right
  std::vector<qe::SpriteRef> puzzlesImages;
  std::vector<qe::SkeletonDataRef> skeletons;

  // Dresses the board as picture `round` of the current pack: the guide, the quarters (renamed after
  // their corners, each with its place and a collider as large as its picture) and the skeleton,
  // hidden. A quarter child that is missing is left out of `parts`.
  void Init(int round);
  // A new list of the quarters of `parts`.
  std::vector<qe::Weak<DragableObject>> GetItems() const;
  // The quarters fully transparent (not their children).
  void HideItems();
  // The living picture, or null when the board has no "skeleton" child.
  qe::SkeletonAnimation* Skeleton() const;

 private:
  void InitSkeleton(const std::string& name);
};

}  // namespace QuilloryApp::PuzzlesGame
