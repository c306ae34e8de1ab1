/*
 * Works out the world x of a right-edge shelf from the screen width and the bounds of two sprites,
 * the shelf's own and its board's.
 */
#include "framework/shelf/right_edge_placement.h"

#include "engine/render/sprite_renderer.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::Shelf {

namespace {

float SpriteWidth(const qe::GameObject* object) {
  const auto* renderer = object ? object->GetComponent<qe::SpriteRenderer>() : nullptr;
  return renderer ? renderer->Bounds().width : 0;
}

}  // namespace

float OwnSpriteWidth(const qe::GameObject& shelf) { return SpriteWidth(&shelf); }

float VisibleRightEdgeX(const qe::GameObject& shelf) {
  const float edge = StageUtils::ScreenUtils::ScreenWidth(0.5f);
  const float own = OwnSpriteWidth(shelf);
  const qe::Transform* board = shelf.GetTransform().Find("shelfSprite");
  const float boardWidth = SpriteWidth(board ? &board->GetGameObject() : nullptr);
  float x = edge - own / 2;
  // With the edge at 5, an own width of 2 and a board 3 wide, x is 4, and 3 on a long phone.
  if (StageUtils::ScreenUtils::IsLongPhone()) x -= boardWidth - own;
  return x;
}

}  // namespace QuilloryApp::Shelf
