// A paint pot on the shelf. The pot object also carries an `ImageColorList` (its colour) and a box
// collider; its child "coloredSprite" shows the paint, "mark" the colour's mark over it (so a child
// who can't tell two paints apart can tell their pots apart) and "selectedSprite" shows while it is
// selected. A tap on the pot tells the controller.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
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
        .Field("isSelected", &GameColoringPalette::isSelected)
        .Field("marks", &GameColoringPalette::marks);
  }

  qe::Weak<GameColoring> gameController;
  bool isSelected = false;
  std::vector<qe::SpriteRef> marks;  // "coloring-mark-" + a colour's name, for the colours that have one

  // Stores the colour in the pot's `ImageColorList`, tints "coloredSprite" with it and gives "mark"
  // the colour's mark from `marks`, hiding it for a colour without one.
  void InitPalette(ImageColorList::Colors colour);
  // Shows or hides "selectedSprite".
  void SetSelected(bool selected);
  bool IsSelected() const { return isSelected; }
  // The pot's colour (`None` without an `ImageColorList`).
  ImageColorList::Colors GetColor() const;

  void OnPointerDown(const qe::PointerEventData& eventData) override;

 private:
  void ShowMark(ImageColorList::Colors colour);
};

}  // namespace QuilloryApp::ColoringGame
