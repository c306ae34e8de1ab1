/*
 * Puts the current pack's background sprite on the sprite renderer of its own game object at
 * start, matching sprite names against a key built from the session's pack.
 */
#include "framework/game_background_prefab.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "session/game_manager.h"

namespace QuilloryApp {

namespace {

// The name without a trailing type suffix in parentheses ("space-background (Sprite)").
std::string_view WithoutTypeSuffix(std::string_view name) {
  if (name.empty() || name.back() != ')') return name;
  // The last " (" counts, so "a (b) (Sprite)" becomes "a (b)".
  const auto open = name.rfind(" (");
  return open == std::string_view::npos ? name : name.substr(0, open);
}

}  // namespace

qe::SpriteRef GameBackgroundPrefab::FindBackground(const std::vector<qe::SpriteRef>& images, std::string_view key) {
  qe::SpriteRef found;
  // Null entries are skipped, and the loop runs to the end so that a later duplicate replaces an
  // earlier one.
  for (const auto& image : images)
    if (image && WithoutTypeSuffix(image->name) == key) found = image;
  return found;
}

void GameBackgroundPrefab::Start() {
  const std::string key = QuilloryHelpers::GameManager::GetCurrentPackString() + "-background";
  if (auto* renderer = GetGameObject().GetComponent<qe::SpriteRenderer>())
    renderer->sprite = FindBackground(backgroundImages, key);
}

}  // namespace QuilloryApp
