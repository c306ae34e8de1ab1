// A paint pot on the shelf. The pot object also carries an `ImageColorList` (its colour) and a box
// collider; its child "coloredSprite" shows the paint and "selectedSprite" shows while it is selected.
// A tap on the pot tells the controller.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "games/coloring/image_color_list.h"

namespace QuilloryApp::ColoringGame {

class GameColoring;

class GameColoringPalette : public qe::Component, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameColoringPalette"};
  static void Describe(qe::Fields<GameColoringPalette>& fields) {
    fields.Field("gameController", &GameColoringPalette::gameController)
        .Field("isSelected", &GameColoringPalette::isSelected);
  }

  qe::Weak<GameColoring> gameController;
  bool isSelected = false;

  // Stores the colour in the pot's `ImageColorList` and tints "coloredSprite" with it.
  void InitPalette(ImageColorList::Colors colour);
  // Shows or hides "selectedSprite".
  void SetSelected(bool selected);
  bool IsSelected() const { return isSelected; }
  // The pot's colour (`None` without an `ImageColorList`).
  ImageColorList::Colors GetColor() const;

  void OnPointerDown(const qe::PointerEventData& eventData) override;
};

}  // namespace QuilloryApp::ColoringGame
