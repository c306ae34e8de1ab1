/*
 * Slides the right-hand column between two world positions that Awake works out from the screen
 * and sprite widths. ShowShelf and HideShelf differ only in target, sound and ease, and both go
 * through MoveShelf; before Awake both targets are still zero.
 */
#include "framework/shelf/common_right_shelf.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/game_sounds.h"
#include "framework/shelf/right_edge_placement.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::Shelf {

using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr float kSlideSeconds = 0.4f;

std::string ToText(qe::Vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void CommonRightShelf::Awake() {
  visiblePosition = {VisibleRightEdgeX(GetGameObject()), 0, 0};
  // With half a screen width of 5 and a sprite 2 wide, the centre goes to 6, so the sprite's left
  // side touches the edge.
  hiddenPosition = {StageUtils::ScreenUtils::ScreenWidth(0.5f) + OwnSpriteWidth(GetGameObject()) / 2, 0, 0};
  GetTransform().SetPosition(visiblePosition);
}

void CommonRightShelf::ShowShelf(bool withAnimation) {
  MoveShelf(visiblePosition, withAnimation, soundAppear, qe::Ease::OutSine);
}

void CommonRightShelf::HideShelf(bool withAnimation) {
  qe::Log("shelf HideShelf " + ToText(visiblePosition) + " " + ToText(hiddenPosition));
  MoveShelf(hiddenPosition, withAnimation, soundDisappear, qe::Ease::InSine);
}

void CommonRightShelf::MoveShelf(qe::Vec3 to, bool withAnimation, const qe::AudioClipRef& sound, qe::Ease ease) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Ends a slide still running, so that showing and hiding cannot pull the shelf two ways; this
  // matters for the silent jump below as well.
  tweens.Kill(GetTransform());
  const qe::Vec3 target{to.x, to.y, GetTransform().Position().z};
  if (!withAnimation) {
    GetTransform().SetPosition(target);
    return;
  }
  SoundEffect::PlaySound(GameAudio(), sound, 1);
  tweens.Move(GetTransform(), target, kSlideSeconds).SetEase(ease);
}

}  // namespace QuilloryApp::Shelf
