/*
 * Dresses the board for one picture. Init builds asset names from the current pack and the round
 * number, finds sprites in `puzzlesImages` and skeleton data in `skeletons`, and rebuilds `parts`,
 * which GetItems copies and HideItems walks. A quarter's corner name ties its steps together: it
 * ends the asset name, becomes the object's name and selects the end position.
 */
#include "games/puzzles/game_puzzles_prefab.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/asset_by_name.h"
#include "games/puzzles/quarter.h"
#include "session/game_manager.h"
#include "utils/game_object_extension.h"
#include "utils/sprite_renderer_extension.h"

namespace QuilloryApp::PuzzlesGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomSpriteRendererExtension::SpriteRendererExtension;

namespace {

// Child name and corner of each quarter, in the order `parts` receives them. The corner strings
// must match those QuarterEndPosition compares with, or a quarter's place falls back to (0, 0).
constexpr std::array<std::pair<const char*, const char*>, 4> kQuarters{{
    {"part-1", "top-left"},
    {"part-2", "top-right"},
    {"part-3", "bottom-left"},
    {"part-4", "bottom-right"},
}};

void HideSkeleton(qe::SkeletonAnimation& skeleton) { skeleton.GetSkeleton().color.a = 0; }

}  // namespace

void GamePuzzlesPrefab::Init(int round) {
  const std::string pack = QuilloryHelpers::GameManager::GetCurrentPackString();
  // With pack "farm" and round 2 this is "game-puzzles-farm-image-2-", so the guide looks up
  // "game-puzzles-farm-image-2-main" and the first quarter "game-puzzles-farm-image-2-top-left".
  const std::string base = "game-puzzles-" + pack + "-image-" + std::to_string(round) + "-";
  if (auto* guide = GetGameObject().GetComponent<qe::SpriteRenderer>())
    guide->sprite = AssetByName(base + "main", puzzlesImages);
  // Entries from the scene document or an earlier call are dropped, so that the list holds just
  // the quarters found below.
  parts.clear();
  for (const auto& [child, corner] : kQuarters) {
    qe::Transform* found = GetTransform().Find(child);
    auto* quarter = found ? found->GetGameObject().GetComponent<DragableObject>() : nullptr;
    // A child that exists but has no DragableObject is skipped just like a missing one, so an
    // index in `parts` does not by itself tell the corner.
    if (!quarter) continue;
    qe::GameObject& object = quarter->GetGameObject();
    const qe::SpriteRef picture = AssetByName(base + corner, puzzlesImages);
    auto* renderer = object.GetComponent<qe::SpriteRenderer>();
    if (renderer) renderer->sprite = picture;
    object.SetName(corner);
    // Measured after the new sprite is set, since the place depends on the size of this round's
    // picture. Without a renderer the size is zero and so is the place.
    quarter->endPosition =
        QuarterEndPosition(corner, renderer ? SpriteRendererExtension::GetSize(*renderer) : qe::Vec2{});
    GameObjectExtension::SetOpacity(object, 1, false);
    object.AddComponent<qe::PolygonCollider2D>()->points = SpriteOutline(picture);
    parts.emplace_back(quarter);
  }
  InitSkeleton(pack + "-final-" + std::to_string(round) + "-skeleton_SkeletonData");
}

void GamePuzzlesPrefab::InitSkeleton(const std::string& name) {
  qe::SkeletonAnimation* skeleton = Skeleton();
  if (!skeleton) return;
  HideSkeleton(*skeleton);
  const qe::SkeletonDataRef data = AssetByName(name, skeletons);
  // The name looked for is what helps when the picture does not come alive; the skeleton stays empty
  // and hidden then.
  qe::Log(data ? data->name : "GamePuzzlesPrefab: no skeleton data named " + name);
  skeleton->SetSkeletonData(data);
  // Repeated once the data is set, so that alpha 0 also holds for the skeleton the component has
  // from then on.
  HideSkeleton(*skeleton);
}

std::vector<qe::Weak<DragableObject>> GamePuzzlesPrefab::GetItems() const { return parts; }

void GamePuzzlesPrefab::HideItems() {
  // The entries are weak, so a quarter destroyed since Init is passed over.
  for (const auto& part : parts)
    if (DragableObject* quarter = part.Get()) GameObjectExtension::SetOpacity(quarter->GetGameObject(), 0, false);
}

qe::SkeletonAnimation* GamePuzzlesPrefab::Skeleton() const {
  qe::Transform* found = GetTransform().Find("skeleton");
  return found ? found->GetGameObject().GetComponent<qe::SkeletonAnimation>() : nullptr;
}

}  // namespace QuilloryApp::PuzzlesGame
