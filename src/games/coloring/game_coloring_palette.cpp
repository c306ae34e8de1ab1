/*
 * Turns one colour into the looks of a pot and passes taps on. InitPalette stores the colour in
 * the pot's `ImageColorList`, from which GetColor reads it back, so the component and not this
 * class holds the colour. A tap changes nothing here; the selection changes only through
 * SetSelected.
 */
#include "games/coloring/game_coloring_palette.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/asset_by_name.h"
#include "games/coloring/game_coloring.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::ColoringGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

void GameColoringPalette::InitPalette(ImageColorList::Colors colour) {
  // Without the component the pot is still painted, but GetColor will answer `None`.
  if (auto* own = GetGameObject().GetComponent<ImageColorList>()) own->imageColor = colour;
  if (qe::Transform* paint = GetTransform().Find("coloredSprite"))
    GameObjectExtension::SetSpriteRendererColor(paint->GetGameObject(), ImageColorList::GetColor(colour), false);
  ShowMark(colour);
}

void GameColoringPalette::ShowMark(ImageColorList::Colors colour) {
  qe::Transform* mark = GetTransform().Find("mark");
  if (!mark) return;
  auto* renderer = mark->GetGameObject().GetComponent<qe::SpriteRenderer>();
  // SeaRed looks for "coloring-mark-SeaRed", so sprite names must match the colour names letter
  // for letter.
  const qe::SpriteRef sprite = AssetByName("coloring-mark-" + std::string(ColorName(colour)), marks);
  if (renderer && sprite) renderer->sprite = sprite;
  // Set both ways, so a pot given a new colour neither keeps the old mark on show nor leaves a
  // valid one hidden.
  mark->GetGameObject().SetActive(renderer && sprite);
}

void GameColoringPalette::SetSelected(bool selected) {
  isSelected = selected;
  if (qe::Transform* mark = GetTransform().Find("selectedSprite")) mark->GetGameObject().SetActive(selected);
}

ImageColorList::Colors GameColoringPalette::GetColor() const {
  const auto* own = GetGameObject().GetComponent<ImageColorList>();
  return own ? own->imageColor : ImageColorList::Colors::None;
}

void GameColoringPalette::OnPointerDown(const qe::PointerEventData& /*eventData*/) {
  if (GameColoring* controller = gameController.Get()) controller->OnPalletePressed(*this);
}

}  // namespace QuilloryApp::ColoringGame
