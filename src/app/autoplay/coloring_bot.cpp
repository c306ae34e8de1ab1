#include "app/autoplay/coloring_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/raycast.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/shelf/game_shelf_right.h"

namespace quillory {

using QuilloryApp::ColoringGame::GameColoring;
using QuilloryApp::ColoringGame::GameColoringMainImagePrefab;
using QuilloryApp::ColoringGame::GameColoringPalette;
using QuilloryApp::ColoringGame::ImageColorList;

namespace {

constexpr int kSamplesPerSide = 9;  // a grid over the part's bounds, tried from the centre outwards

qe::Vec2 ScreenOf(qe::Engine& engine, qe::Vec3 world) { return qe::Camera::Main(engine).WorldToScreenPoint(world); }

// The pots on the shelf now.
std::vector<GameColoringPalette*> PotsOf(GameColoring& game) {
  std::vector<GameColoringPalette*> pots;
  if (const auto* shelf = game.GetShelf<QuilloryApp::Shelf::GameShelfRight>())
    for (const auto& item : shelf->GetCurrentItems())
      if (qe::GameObject* object = item.Get())
        if (auto* pot = object->GetComponent<GameColoringPalette>()) pots.push_back(pot);
  return pots;
}

// The first part under the picture that waits for `colour` (it still has its collider).
qe::GameObject* PartWaitingFor(GameColoringMainImagePrefab& picture, ImageColorList::Colors colour) {
  for (const auto& image : picture.GetImages()) {
    qe::GameObject* part = image.Get();
    if (!part || !part->ActiveInHierarchy() || !part->GetComponent<qe::PolygonCollider2D>()) continue;
    const ImageColorList* target = GameColoringMainImagePrefab::ColorOfPart(*part);
    if (target && target->imageColor == colour) return part;
  }
  return nullptr;
}

}  // namespace

std::optional<qe::Vec2> ColoringBot::PointOn(const qe::GameObject& part) const {
  const auto* collider = part.GetComponent<qe::PolygonCollider2D>();
  if (!collider) return std::nullopt;
  const qe::Rect bounds = collider->Bounds();
  const qe::Vec2 centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  // Rings of grid points around the centre, nearest first, so the tap lands well inside the part.
  for (int ring = 0; ring <= kSamplesPerSide / 2; ++ring)
    for (int i = -ring; i <= ring; ++i)
      for (int j = -ring; j <= ring; ++j) {
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const qe::Vec2 world{centre.x + bounds.width * static_cast<float>(i) / kSamplesPerSide,
                             centre.y + bounds.height * static_cast<float>(j) / kSamplesPerSide};
        const qe::Vec2 screen = ScreenOf(engine_, {world.x, world.y, 0});
        if (qe::Raycast(engine_, screen).object == &part) return screen;
      }
  return std::nullopt;
}

std::optional<qe::Vec2> ColoringBot::NextTap(GameColoring& game) const {
  GameColoringMainImagePrefab* picture = game.mainImage.Get();
  if (!picture) return std::nullopt;
  // The model shown large covers the picture: a tap on it sends it back to its corner.
  if (const auto* preview = game.preview.Get(); preview && !preview->isInCorner)
    return preview->isAnimated ? std::nullopt : std::optional(ScreenOf(engine_, preview->GetTransform().Position()));
  if (const GameColoringPalette* selected = game.selectedPalette.Get())
    if (const qe::GameObject* part = PartWaitingFor(*picture, selected->GetColor()))
      if (auto point = PointOn(*part)) return point;
  // The selected colour is used up (or cannot be reached): pick the first pot still needed.
  for (GameColoringPalette* pot : PotsOf(game))
    if (pot != game.selectedPalette.Get() && PartWaitingFor(*picture, pot->GetColor()))
      return ScreenOf(engine_, pot->GetTransform().Position());
  return std::nullopt;
}

bool ColoringBot::PotsSettled(GameColoring& game) {
  std::vector<qe::Vec2> points;
  for (const GameColoringPalette* pot : PotsOf(game))
    points.push_back(ScreenOf(engine_, pot->GetTransform().Position()));
  return stillness_.Still(points);
}

void ColoringBot::Step(GameColoring& game) {
  if (!finger_.Playing() && PotsSettled(game)) {
    if (const auto tap = NextTap(game)) {
      finger_.Play(TapTouches(*tap));
      stillness_.Reset();
    }
  }
  finger_.Step(engine_.System<qe::InputSystem>());
}

}  // namespace quillory
