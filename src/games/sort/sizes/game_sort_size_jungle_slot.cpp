/*
 * Slides each delivered part into place and reports it when the slide is over. A part whose
 * identifier is "pipe" also gets a callback that starts its smoke, a fade-in followed by endless
 * scaling.
 */
#include "games/sort/sizes/game_sort_size_jungle_slot.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortSizes {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSmokeFadeSeconds = 0.3f;
constexpr float kSmokeBreathSeconds = 1.5f;
constexpr float kSmokeGrownScale = 1.2f;
constexpr const char* kSmokingIdentifier = "pipe";

}  // namespace

void GameSortSizeJungleSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  // An empty delivery ends the installation: no slide, no report.
  if (!delivery) return;
  SlideIn(*delivery, kSlideSeconds, delivery->item.soundRight);
  if (delivery->item.identifier != kSmokingIdentifier) {
    ReportInstalledAfter(item, kSlideSeconds);
    return;
  }
  // The callback runs after this method has returned and `delivery` is gone, so it holds a weak
  // handle to the picture.
  ReportInstalledAfter(item, kSlideSeconds, [picture = qe::Weak<qe::GameObject>(&delivery->picture)](qe::GameObject&) {
    if (qe::GameObject* pipe = picture.Get()) StartSmoke(*pipe);
  });
}

void GameSortSizeJungleSlot::StartSmoke(qe::GameObject& picture) {
  qe::Transform* found = picture.GetTransform().Find("smoke");
  if (!found) {
    qe::Log(picture.Name() + ": pipe without \"smoke\", nothing to puff");
    return;
  }
  qe::GameObject& smoke = found->GetGameObject();
  // Made transparent first, so that the tween below has something to fade in from.
  GameObjectExtension::SetColor(smoke, qe::Color::White().WithAlpha(0), false);
  auto& tweens = smoke.GetEngine().System<qe::TweenManager>();
  if (qe::SpriteRenderer* sprite = GameObjectExtension::GetSpriteRenderer(smoke))
    tweens.ChangeColor(*sprite, qe::Color::White(), kSmokeFadeSeconds);
  qe::Transform& t = smoke.GetTransform();
  // Grows to 1.2 in 1.5 s and shrinks to 1 in another 1.5 s; ending at 1 lets the 3 s rounds join
  // smoothly.
  tweens.NewSequence()
      .Append(tweens.Scale(t, kSmokeGrownScale, kSmokeBreathSeconds))
      .Append(tweens.Scale(t, 1, kSmokeBreathSeconds))
      .SetLoops(-1);
}

}  // namespace QuilloryApp::GameSortSizes
