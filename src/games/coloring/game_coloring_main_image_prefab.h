// The root of a picture to colour. Its colourable parts are the objects whose first child carries an
// `ImageColorList` (the target colour) and which have a sprite renderer and a polygon collider; the
// children "outline" (the line art over the parts), "bg" (the background) and "skeleton" (the
// finished picture as a skeletal animation with "out") complete it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_game_object.h"
#include "games/coloring/image_color_list.h"

namespace QuilloryApp::ColoringGame {

class GameColoringMainImagePrefab : public BaseGameObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameColoringMainImagePrefab"};
  static void Describe(qe::Fields<GameColoringMainImagePrefab>& fields) {
    fields.Base<BaseGameObject>()
        .Field("images", &GameColoringMainImagePrefab::images)
        .Field("gameColoringEnds", &GameColoringMainImagePrefab::gameColoringEnds);
  }

  using Colors = ImageColorList::Colors;

  std::vector<qe::Weak<qe::GameObject>> images;  // the colourable parts, collected on first use
  std::vector<qe::AudioClipRef> gameColoringEnds;

  // The colourable parts in child order (collected once).
  const std::vector<qe::Weak<qe::GameObject>>& GetImages();
  // Every part in its target colour (true) or white (false); the parts' children keep theirs.
  void SetColored(bool isColored);
  void RemoveAllPolygonColliders();
  void SetOutlineVisible(bool visible);
  void SetBackgroundVisible(bool visible);
  // The distinct target colours of the parts, in order of first appearance (`None` included).
  std::vector<Colors> GetUniqueColors();
  bool IsColorExist(Colors colour);
  // True when no part waits for a colour: every part holds `None`, or there is no part at all.
  bool IsImageCompleted();
  // The first object under the picture, in child order, whose `ImageColorList` holds `colour`.
  qe::GameObject* GetHintImageByColor(Colors colour);
  // The parts and the outline give way to the skeleton's "out", looping; the pack's closing clip plays.
  void FinalAnimation();

  // The target colour of a part (its first child's `ImageColorList`), or null.
  static ImageColorList* ColorOfPart(const qe::GameObject& part);

 private:
  void SetChildOpacity(const char* child, float opacity);
  bool imagesCollected_ = false;
};

}  // namespace QuilloryApp::ColoringGame
