/*
 * Runs the celebration: Start fades in the cover and picks the item of the stored biome, Update
 * sends balloons and that item up on two separate timers, and OnPointerDown pops what was hit.
 * Balloons and items both go through SendUp and share lastBalloonX, so each launch keeps its
 * distance from the one before, whichever kind it was. Popping depends on the name of the hit
 * object being a key of colors.
 */
#include "framework/reward/balloons.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween_manager.h"
#include "framework/game_sounds.h"
#include "framework/reward/balloon_launch.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr const char* kBiomKey = "Biom";
constexpr float kCoverAlpha = 0.5f;
constexpr float kCoverSeconds = 0.5f;
constexpr float kStartY = -8;
constexpr float kEndY = 9;
// The item entry for the digits "1" to "8" (menu order, Space first) in pack value order.
constexpr std::array<int, 8> kItemOfMenuDigit{6, 5, 3, 0, 4, 2, 7, 1};

}  // namespace

std::map<std::string, qe::Color> Balloons::DefaultColors() {
  return {{"blue", {0, 0.8f, 0.87f, 1}},        {"green", {0.39f, 0.88f, 0.22f, 1}}, {"pink", {0.94f, 0.29f, 0.78f, 1}},
          {"purple", {0.58f, 0.24f, 0.91f, 1}}, {"red", {0.98f, 0.21f, 0.35f, 1}},   {"yellow", {1, 0.89f, 0.01f, 1}}};
}

// "1" gives entry 6 and "8" gives entry 1. A longer text such as "12" gives 0, as does "9".
int Balloons::ItemIndexForBiom(std::string_view biom) {
  if (biom.size() != 1 || biom[0] < '1' || biom[0] > '8') return 0;
  return kItemOfMenuDigit[static_cast<std::size_t>(biom[0] - '1')];
}

void Balloons::Start() {
  if (qe::GameObject* cover = coverLayer.Get())
    if (auto* renderer = cover->GetComponent<qe::SpriteRenderer>()) {
      // Starts clear so that the cover fades in to half-transparent black.
      renderer->color = qe::Color::Clear();
      GetEngine().System<qe::TweenManager>().ChangeColor(*renderer, qe::Color::Black().WithAlpha(kCoverAlpha),
                                                         kCoverSeconds);
    }
  const int index = ItemIndexForBiom(GetEngine().System<qe::Preferences>().GetString(kBiomKey, ""));
  // An index past the end of a short itemList leaves itemSelected unset.
  if (index < static_cast<int>(itemList.size())) itemSelected = itemList[static_cast<std::size_t>(index)];
}

void Balloons::Update() {
  const float dt = GetEngine().Time().deltaTime;
  timeCounter += dt;
  timeCounterItem += dt;
  // The counter restarts from 0 and drops any overshoot, so at most one balloon leaves per frame.
  // With frames of 0.2 s and an interval of 0.5 s, launches come 0.6 s apart.
  if (timeCounter > timeToNextBallon) {
    timeCounter = 0;
    if (!balloonList.empty()) {
      // The pick is used as an index, so the upper bound has to be exclusive.
      const int pick = qe::Random::Range(0, static_cast<int>(balloonList.size()));
      SendUp(balloonList[static_cast<std::size_t>(pick)], qe::Random::Range(8.0f, 10.0f));
    }
  }
  if (timeCounterItem > timeToNextItem) {
    timeCounterItem = 0;
    SendUp(itemSelected, qe::Random::Range(10.0f, 12.0f));
  }
}

// The path is 17 units long, so a balloon taking 8 to 10 s rises at about 2.1 to 1.7 units a
// second on average, and an item taking 10 to 12 s more slowly.
void Balloons::SendUp(const qe::PrefabRef& prefab, float seconds) {
  qe::GameObject* instance = qe::Instantiate(prefab);
  if (!instance) return;
  const float x = BalloonLaunch::DrawX(lastBalloonX, StageUtils::ScreenUtils::ScreenWidth(0.5f));
  lastBalloonX = x;
  instance->GetTransform().SetPosition({x, kStartY, 0});
  instance->GetTransform().SetParent(&GetTransform(), true);
  GetEngine()
      .System<qe::TweenManager>()
      .MoveY(instance->GetTransform(), kEndY, seconds)
      .OnComplete([risen = qe::Weak<qe::GameObject>(instance)] {
        // The weak handle covers an instance destroyed before its move ends.
        if (qe::GameObject* object = risen.Get()) qe::Destroy(object);
      });
}

void Balloons::OnPointerDown(const qe::PointerEventData& eventData) {
  qe::GameObject* hit = eventData.hitObject.Get();
  if (!hit) return;
  const auto colour = colors.find(hit->Name());
  // Objects whose name is no colour key, such as a floating item with another name, are ignored
  // here.
  if (colour == colors.end()) return;
  if (qe::ParticleBurst* burst = particle.Get()) {
    burst->startColor = colour->second;
    burst->GetTransform().SetPosition(hit->GetTransform().Position());
    burst->Play();
  }
  SoundEffect::PlaySound(GameAudio(), bubbleSound, 1);
  // A popped balloon is hidden and not destroyed: its move goes on unseen, and the completion
  // callback in SendUp removes it at the top. Switching the collider off keeps it from being
  // popped twice.
  if (auto* renderer = hit->GetComponent<qe::SpriteRenderer>()) renderer->SetEnabled(false);
  if (auto* collider = hit->GetComponent<qe::BoxCollider2D>()) collider->SetEnabled(false);
}

}  // namespace QuilloryApp
