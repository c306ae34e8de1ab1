/*
 * Finds the colourable parts of a picture from its hierarchy and answers questions about their
 * colours. GetImages caches the list of parts and ColorOfPart reads the marker below one of them;
 * GetUniqueColors combines the two, and IsColorExist and IsImageCompleted build on its result.
 * Only the list is cached: colours are read afresh on each call, so a part set to `None` counts as
 * done in the next query.
 */
#include "games/coloring/game_coloring_main_image_prefab.h"

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/game_sounds.h"
#include "framework/pack_clips.h"
#include "session/game_manager.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::ColoringGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr const char* kOutline = "outline";
constexpr const char* kBackground = "bg";
constexpr const char* kSkeleton = "skeleton";

}  // namespace

// Looks at direct children only and stops at the first that carries an `ImageColorList`; children
// without one are passed over.
ImageColorList* GameColoringMainImagePrefab::ColorOfPart(const qe::GameObject& part) {
  for (const qe::Transform* child : part.GetTransform().Children())
    if (auto* colour = child->GetGameObject().GetComponent<ImageColorList>()) return colour;
  return nullptr;
}

const std::vector<qe::Weak<qe::GameObject>>& GameColoringMainImagePrefab::GetImages() {
  // A flag, not a test for an empty list, so a picture without parts is searched only once. Parts
  // added to the hierarchy later are not picked up.
  if (imagesCollected_) return images;
  imagesCollected_ = true;
  // A list filled in by the document wins over the search.
  if (!images.empty()) return images;
  for (const ImageColorList* colour : GetGameObject().GetComponentsInChildren<ImageColorList>(true)) {
    const qe::Transform* parent = colour->GetTransform().Parent();
    if (!parent) continue;
    qe::GameObject* part = &parent->GetGameObject();
    // A part with two markers below it would otherwise be listed twice: markers under A, A and B
    // give the list A, B.
    const bool listed = std::ranges::any_of(images, [part](const auto& image) { return image.Get() == part; });
    if (!listed) images.emplace_back(part);
  }
  return images;
}

// A part that holds `None` turns white even with true, since GetColor has no paint for it. Parts
// that are gone or have no marker keep their present colour.
void GameColoringMainImagePrefab::SetColored(bool isColored) {
  for (const auto& image : GetImages()) {
    qe::GameObject* part = image.Get();
    const ImageColorList* colour = part ? ColorOfPart(*part) : nullptr;
    if (!colour) continue;
    GameObjectExtension::SetSpriteRendererColor(
        *part, isColored ? ImageColorList::GetColor(colour->imageColor) : qe::Color::White(), false);
  }
}

void GameColoringMainImagePrefab::RemoveAllPolygonColliders() {
  for (qe::PolygonCollider2D* collider : GetGameObject().GetComponentsInChildren<qe::PolygonCollider2D>(true))
    qe::Destroy(collider);
}

// Hides by opacity and leaves the object active; a picture without that child is skipped.
void GameColoringMainImagePrefab::SetChildOpacity(const char* child, float opacity) {
  if (qe::Transform* found = GetTransform().Find(child))
    GameObjectExtension::SetOpacity(found->GetGameObject(), opacity, true);
}

void GameColoringMainImagePrefab::SetOutlineVisible(bool visible) { SetChildOpacity(kOutline, visible ? 1 : 0); }

void GameColoringMainImagePrefab::SetBackgroundVisible(bool visible) { SetChildOpacity(kBackground, visible ? 1 : 0); }

// Parts holding SeaRed, SeaBlue, SeaRed and `None` give SeaRed, SeaBlue, `None`.
std::vector<ImageColorList::Colors> GameColoringMainImagePrefab::GetUniqueColors() {
  std::vector<Colors> colours;
  for (const auto& image : GetImages()) {
    const qe::GameObject* part = image.Get();
    const ImageColorList* colour = part ? ColorOfPart(*part) : nullptr;
    if (colour && std::ranges::find(colours, colour->imageColor) == colours.end())
      colours.push_back(colour->imageColor);
  }
  return colours;
}

bool GameColoringMainImagePrefab::IsColorExist(Colors colour) {
  const std::vector<Colors> colours = GetUniqueColors();
  return std::ranges::find(colours, colour) != colours.end();
}

// One open colour is enough for false: SeaRed and `None` together are not complete. With an empty
// list all_of gives true.
bool GameColoringMainImagePrefab::IsImageCompleted() {
  return std::ranges::all_of(GetUniqueColors(), [](Colors colour) { return colour == Colors::None; });
}

// Searches the hierarchy directly, not the cached parts, and returns the object that carries the
// marker, which is the part's child and not the part itself.
qe::GameObject* GameColoringMainImagePrefab::GetHintImageByColor(Colors colour) {
  for (ImageColorList* candidate : GetGameObject().GetComponentsInChildren<ImageColorList>(true))
    if (candidate->imageColor == colour) return &candidate->GetGameObject();
  return nullptr;
}

// Leaves "bg" as it is. The closing clip is requested even when the picture has no "skeleton".
void GameColoringMainImagePrefab::FinalAnimation() {
  for (const auto& image : GetImages())
    if (qe::GameObject* part = image.Get()) part->SetActive(false);
  if (qe::Transform* outline = GetTransform().Find(kOutline)) outline->GetGameObject().SetActive(false);
  if (qe::Transform* skeleton = GetTransform().Find(kSkeleton)) {
    skeleton->GetGameObject().SetActive(true);
    if (auto* animation = skeleton->GetGameObject().GetComponent<qe::SkeletonAnimation>())
      animation->State().SetAnimation(1, "out", true);
  }
  // A pack string of "abc" gives the clip name "game-coloring-abc-end".
  const std::string end = "game-coloring-" + QuilloryHelpers::GameManager::GetCurrentPackString() + "-end";
  SoundEffect::PlaySound(GameAudio(), ReturnAudio(end, gameColoringEnds), 1);
}

}  // namespace QuilloryApp::ColoringGame
