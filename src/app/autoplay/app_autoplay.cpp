/*
 * Steers the app between engine frames: RunAppAutoplay alternates Step with RunFrame until Step
 * returns an end, the app quits or the frames run out. A Step first finishes a gesture under way,
 * then takes note of a new scene, checks that the expected next one exists, and picks its action
 * by scene name. `tapped_` and `rewarded_` describe the current scene and are cleared by
 * EnterScene, while `games_` and `menuCardBefore_` last the whole run, because the final check in
 * the menu needs them.
 */
#include "app/autoplay/app_autoplay.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>

#include "app/script/object_path.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "framework/reward/end_popup_prefab.h"
#include "session/game_manager.h"
#include "session/level_helper.h"

namespace quillory {
namespace {

constexpr const char* kStartUp = "StartUp";
constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kGallery = "Gallery";
// The paging scroll view's moving content; its children are the cards or pages, named "1", "2", ...
constexpr const char* kScrollContent = "ScrollView_rect";
constexpr std::string_view kGameIconSprite = "gallery-icon-";
// A tap that changed nothing (the menu not taking touches yet) is tried again after this long.
constexpr double kRetapSeconds = 3;

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
// overflow gives nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Games(int count) { return std::to_string(count) + (count == 1 ? " game" : " games"); }

}  // namespace

std::optional<AppAutoplayEnd> AppAutoplay::Step() {
  // A gesture is played to its release before anything else is looked at, so a scene change during
  // a tap can't leave the finger down.
  if (finger_.Playing()) {
    finger_.Step(engine_.System<qe::InputSystem>());
    return std::nullopt;
  }
  const std::string name = engine_.ActiveScene().Name();
  if (name != scene_) EnterScene(name);
  if (auto end = CheckNextScene()) return end;

  if (name == kMainMenu && games_ > 0) return BackInTheMenu();
  if (name == kMainMenu) {
    qe::GameObject* card = CentredItem();
    // Remembered only until the first tap, so cards that move afterwards don't change the one
    // BackInTheMenu counts from.
    if (card && !tapped_) menuCardBefore_ = card->Name();
    TapWhenStill(card);
  } else if (name == kGallery) {
    TapWhenStill(FirstGameIcon());
  } else if (qe::GameObject* next = RewardNextButton()) {
    // The popup stays for many steps, but the game is counted and the following scene worked out
    // just once.
    if (!rewarded_) {
      rewarded_ = true;
      ++games_;
      afterReward_ = SceneAfterThisGame();
      std::printf("autoplay: %s rewarded at %.2f s\n", name.c_str(), engine_.Time().time);
    }
    TapWhenStill(next);
  } else {
    // A scene without a reward button, the intro included, is left to the bot, whose failure text
    // ends the run with code 3.
    bot_->Step();
    if (!bot_->Failure().empty()) return AppAutoplayEnd{3, bot_->Failure()};
  }
  // A tap begun in this Step sends its first touch now, ahead of the coming frame.
  if (finger_.Playing()) finger_.Step(engine_.System<qe::InputSystem>());
  return std::nullopt;
}

void AppAutoplay::EnterScene(const std::string& name) {
  scene_ = name;
  bot_.emplace(engine_);
  stillness_.Reset();
  tapped_ = false;
  rewarded_ = false;
  // Zero lets the first tap in the new scene go as soon as its target is still.
  nextTapAt_ = 0;
}

void AppAutoplay::TapWhenStill(qe::GameObject* object) {
  const auto point = object ? OnScreenTouchPointOf(engine_, *object) : std::nullopt;
  if (!point) {
    stillness_.Reset();
    return;
  }
  // Stillness is asked first, so it keeps being measured while the retap wait runs. After a tap at
  // 10 s the next comes no earlier than 13 s.
  if (!stillness_.Still({*point}) || engine_.Time().unscaledTime < nextTapAt_) return;
  finger_.Play(TapTouches(*point));
  nextTapAt_ = engine_.Time().unscaledTime + kRetapSeconds;
  tapped_ = true;
}

std::optional<AppAutoplayEnd> AppAutoplay::BackInTheMenu() {
  qe::GameObject* card = CentredItem();
  const auto point = card ? TouchPointOf(engine_, *card) : std::nullopt;
  if (!point || !stillness_.Still({*point})) return std::nullopt;
  const int cards = card->GetTransform().Parent()->ChildCount();
  const auto before = Number(menuCardBefore_);
  // Card names count from 1 and wrap: of 5 cards, "2" leads to "3" and "5" to 5 % 5 + 1 = 1. A
  // name that isn't a number puts a phrase here instead.
  const std::string expected =
      before ? std::to_string(*before % cards + 1) : "the card after '" + menuCardBefore_ + "'";
  if (card->Name() != expected)
    return AppAutoplayEnd{3, "autoplay: MainMenu came back with card " + card->Name() + " centred, not " + expected};
  return AppAutoplayEnd{0, "autoplay: MainMenu after " + Games(games_)};
}

qe::GameObject* AppAutoplay::CentredItem() const {
  qe::GameObject* content = nullptr;
  for (qe::GameObject* object : engine_.ActiveScene().AllObjects())
    if (object->Name() == kScrollContent && object->ActiveInHierarchy()) {
      content = object;
      break;
    }
  if (!content) return nullptr;
  const qe::Vec2 centre{engine_.Screen().width / 2.0f, engine_.Screen().height / 2.0f};
  qe::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (qe::Transform* child : content->GetTransform().Children()) {
    qe::GameObject& item = child->GetGameObject();
    const auto point = item.ActiveInHierarchy() ? TouchPointOf(engine_, item) : std::nullopt;
    if (!point) continue;
    const qe::Vec2 off = *point - centre;
    // Squared distances order the items just as well, without a root. On a tie the earlier child
    // stays.
    if (const float distance = off.x * off.x + off.y * off.y; distance < best) {
      best = distance;
      nearest = &item;
    }
  }
  return nearest;
}

qe::GameObject* AppAutoplay::FirstGameIcon() const {
  qe::GameObject* page = CentredItem();
  if (!page) return nullptr;
  using QuilloryHelpers::LevelHelper;
  const std::string level = "-" + LevelHelper::ToString(LevelHelper::GetAllLevels().front());
  for (qe::Image* image : page->GetComponentsInChildren<qe::Image>()) {
    // The conditional yields a copy that the reference keeps alive. An image without a sprite gets
    // an empty name, which fails the prefix test.
    const std::string& name = image->sprite ? image->sprite->name : std::string();
    if (name.starts_with(kGameIconSprite) && name.ends_with(level)) return &image->GetGameObject();
  }
  return nullptr;
}

// Null while there is no popup or its button isn't set, which Step takes as the game still being
// played.
qe::GameObject* AppAutoplay::RewardNextButton() const {
  const auto* popup = engine_.FindObjectOfType<QuilloryApp::EndPopupPrefab>();
  qe::Button* next = popup ? popup->buttonNext.Get() : nullptr;
  return next ? &next->GetGameObject() : nullptr;
}

std::string AppAutoplay::SceneAfterThisGame() {
  using QuilloryHelpers::GameManager;
  using QuilloryHelpers::LevelHelper;
  const QuilloryHelpers::Level next = LevelHelper::GetNext(GameManager::GetCurrentLevel());
  if (next == QuilloryHelpers::Level::None) return kMainMenu;
  return GameManager::GetSceneName(next, GameManager::GetCurrentPack());
}

// StartUp and the first visit to the menu are checked from their first Step; the gallery and a
// rewarded game only after a tap. An empty `next` means there is nothing to check yet.
std::optional<AppAutoplayEnd> AppAutoplay::CheckNextScene() const {
  std::string next;
  if (scene_ == kStartUp)
    next = kMainMenu;
  else if (scene_ == kMainMenu && games_ == 0)
    next = kGallery;
  else if (rewarded_ && tapped_)
    next = afterReward_;
  else if (scene_ == kGallery && tapped_)
    next = QuilloryHelpers::GameManager::GetCurrentSceneName();
  if (next.empty() || engine_.SceneExists(next)) return std::nullopt;
  return AppAutoplayEnd{3, "autoplay: there is no scene '" + next + "' (after " + Games(games_) + ")"};
}

// Step comes before RunFrame so that its touches are there for that frame. Quitting is checked
// after `afterFrame`, which therefore sees the last frame too. With `frames` at zero nothing runs
// and the result is code 3.
AppAutoplayEnd RunAppAutoplay(qe::Engine& engine, int frames, const std::function<void()>& afterFrame) {
  AppAutoplay autoplay(engine);
  for (int i = 0; i < frames; ++i) {
    if (auto end = autoplay.Step()) return *end;
    engine.RunFrame();
    if (afterFrame) afterFrame();
    if (engine.QuitRequested()) return {0, "autoplay: the app quit after " + Games(autoplay.GamesPlayed())};
  }
  return {3, "autoplay: stuck in scene '" + engine.ActiveScene().Name() + "' after " + std::to_string(frames) +
                 " frames and " + Games(autoplay.GamesPlayed())};
}

}  // namespace quillory
