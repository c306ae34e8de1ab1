/*
 * Runs the puzzle rounds as a chain of routines and tweens. StartNextRound creates a board,
 * shuffles its start places and has ShowItems fly the quarters in. Pointer events then move
 * `currentObject` until InstallItem snaps it into place and Check sees whether it was the last.
 * CompleteRound starts both ShowSkeleton and the following StartNextRound, which closes the loop
 * until the pictures run out. `items` holds just the quarters still to be placed, and
 * `currentRound` is raised before StartNextRound waits, so later steps must allow for that.
 */
#include "games/puzzles/game_puzzles.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_manager.h"
#include "framework/game_sounds.h"
#include "framework/pack_clips.h"
#include "session/game_manager.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::PuzzlesGame {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr int kPictures = 3;
constexpr float kFirstBoardDelay = 0.5f;
constexpr float kHintDelay = 8;
constexpr qe::Vec2 kBoardLeavesTo{0, 15};
constexpr float kBoardLeaveSeconds = 1;
constexpr int kShuffleSwaps = 8;
constexpr float kFlyInDelay = 0.4f;
constexpr float kFlyInFrom = 6;
constexpr float kFlyInSeconds = 0.5f;
constexpr float kGuidePulseAlpha = 0.3f;
constexpr float kGuidePulseSeconds = 3;
// CompleteRound uses this id to find and stop the endless pulse that ShowItems started.
constexpr const char* kGuidePulseId = "999";
constexpr float kSnapSeconds = 0.25f;
constexpr float kSnapScale = 0.95f;
constexpr float kSettleSeconds = 0.2f;
constexpr int kPlacedOrder = 1;
// Longer than the snap and the settling together (0.25 + 0.2 = 0.45 s), so the last quarter is at
// rest before the round completes and reads its position.
constexpr float kCheckDelay = 0.5f;
constexpr float kGuideFadeSeconds = 0.3f;
constexpr float kJumpApart = 0.5f;
constexpr float kJumpOutSeconds = 0.4f;
constexpr float kJumpBackSeconds = 0.3f;
// Just over the length of the jump (0.4 + 0.3 s), so the quarters are back in place before the
// living picture replaces them.
constexpr float kSkeletonDelay = 0.71f;
constexpr float kNextBoardDelay = 4;
constexpr float kCompleteDelay = 0.5f;
constexpr int kFinalTrack = 1;

// +1 for a coordinate of 0 or more, -1 below: the way out from the origin.
float Outward(float coordinate) { return coordinate >= 0 ? 1.0f : -1.0f; }

// The push goes along both axes and therefore diagonally, and z becomes 0. A coordinate of 0
// counts as positive: (-1, 0) pushed by 0.5 gives (-1.5, 0.5).
qe::Vec3 PushedOut(qe::Vec3 position, float by) {
  return {position.x + Outward(position.x) * by, position.y + Outward(position.y) * by, 0};
}

}  // namespace

void GamePuzzles::Start() {
  GetEngine().System<qe::InputSystem>().ListenToPointer(*this, [this](const qe::PointerEventData& eventData) {
    if (eventData.type == qe::PointerEventType::Down) OnPointerDown(eventData);
    if (eventData.type == qe::PointerEventType::Drag) OnDrag(eventData);
    if (eventData.type == qe::PointerEventType::Up) OnPointerUp(eventData);
  });
  SoundEffect::PlayMusic(GameAudio(), PackMusic(backgroundClips), 1);
  currentRound = 0;
  qe::StartRoutine(*this, StartNextRound(kFirstBoardDelay));
  CreateHint();
  StartGameHint(kHintDelay, kHintDelay);
}

qe::Routine GamePuzzles::StartNextRound(float delay) {
  // `round` counts from 0 while `currentRound` becomes the number of the new board, counted from
  // 1. The calls with round 0, 1 and 2 make boards 1 to 3; the fourth raises `currentRound` to 4
  // and ends the game.
  const int round = currentRound;
  currentRound = round + 1;
  // Leaving before the delay and before the old board is sent away keeps the third picture on the
  // screen during the completion.
  if (round >= kPictures) {
    co_await qe::NextFrame{};
    qe::StartRoutine(*this, CompleteGame(kCompleteDelay));
    co_return;
  }
  co_await qe::Seconds(delay);
  if (GamePuzzlesPrefab* old = mainImage.Get()) {
    // The old board is destroyed when its move ends, but `mainImage` is cleared at once, so that
    // nothing later works on a board that is leaving.
    TweenExtension::DoMove2D(old->GetGameObject(), kBoardLeavesTo, false, kBoardLeaveSeconds, qe::Ease::InSine)
        .OnComplete([board = qe::Weak<qe::GameObject>(&old->GetGameObject())] { qe::Destroy(board.Get()); });
    mainImage = nullptr;
  }
  items.clear();
  qe::GameObject* board = qe::Instantiate(mainImagePrefab, &GetTransform());
  GamePuzzlesPrefab* picture = board ? board->GetComponent<GamePuzzlesPrefab>() : nullptr;
  if (!picture) co_return;
  mainImage = picture;
  // Init gets the number already raised, 1 to 3.
  picture->Init(currentRound);
  items = picture->GetItems();
  ShuffleStartPlaces();
  StartGameHint(kHintDelay, kHintDelay);
}

// Swaps the positions of the start-place objects and leaves the quarters and their `endPosition`
// alone, so the solution does not change. ShowItems reads the places afterwards, which is why it
// is started last.
void GamePuzzles::ShuffleStartPlaces() {
  // Drawn among the quarters the board has, so a board with fewer than four never reaches past them.
  const int count = static_cast<int>(items.size());
  for (int swap = 0; count > 1 && swap < kShuffleSwaps; ++swap) {
    const int a = qe::Random::Range(0, count);
    const int b = qe::Random::Range(0, count);
    // Two equal draws use up a turn, so eight is the upper limit of real swaps.
    if (a == b) continue;
    DragableObject* first = items[static_cast<std::size_t>(a)].Get();
    DragableObject* second = items[static_cast<std::size_t>(b)].Get();
    qe::GameObject* placeA = first ? first->initObject.Get() : nullptr;
    qe::GameObject* placeB = second ? second->initObject.Get() : nullptr;
    if (!placeA || !placeB) continue;
    const qe::Vec3 at = placeA->GetTransform().Position();
    placeA->GetTransform().SetPosition(placeB->GetTransform().Position());
    placeB->GetTransform().SetPosition(at);
  }
  qe::StartRoutine(*this, ShowItems());
}

qe::Routine GamePuzzles::ShowItems() {
  co_await qe::Seconds(kFlyInDelay);
  SoundEffect::PlaySound(GameAudio(), soundAppearItem, 1);
  // Nothing in this loop suspends the routine, so no quarter can be picked up and taken out of
  // `items` while it runs.
  for (const auto& item : items) {
    DragableObject* quarter = item.Get();
    const qe::GameObject* place = quarter ? quarter->initObject.Get() : nullptr;
    if (!place) continue;
    // A place at (-2, 1) gives a starting point of (-8, 7), so each quarter comes in from its own
    // corner.
    quarter->GetTransform().SetPosition(PushedOut(place->GetTransform().Position(), kFlyInFrom));
    TweenExtension::DoTransform2D(quarter->GetGameObject(), place->GetTransform(), kFlyInSeconds, false, false,
                                  qe::Ease::OutBack);
  }
  GamePuzzlesPrefab* picture = mainImage.Get();
  auto* guide = picture ? picture->GetGameObject().GetComponent<qe::SpriteRenderer>() : nullptr;
  if (!guide) co_return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Each cycle takes 6 s, up and down, and repeats without end until CompleteRound kills it by its
  // id.
  tweens.NewSequence()
      .Append(tweens.Fade(*guide, kGuidePulseAlpha, kGuidePulseSeconds))
      .Append(tweens.Fade(*guide, 0, kGuidePulseSeconds))
      .SetLoops(-1)
      .SetId(kGuidePulseId);
}

DragableObject* GamePuzzles::RemainingQuarter(qe::GameObject* object) const {
  if (!object) return nullptr;
  auto* quarter = object->GetComponent<DragableObject>();
  // An expired entry reads as null as well, so the test of `quarter` keeps an object without the
  // component from matching one.
  const bool left =
      std::ranges::any_of(items, [quarter](const auto& item) { return quarter && item.Get() == quarter; });
  return left ? quarter : nullptr;
}

void GamePuzzles::OnPointerDown(const qe::PointerEventData& eventData) {
  // Only a quarter still to be placed can be picked up: a press on the guide, a placed quarter or
  // anything else of the scene leaves the game as it is.
  DragableObject* quarter = RemainingQuarter(eventData.hitObject.Get());
  if (!quarter) return;
  StopGameHint();
  SoundEffect::PlaySound(GameAudio(), soundGet, 1);
  // From here OnDrag and OnPointerUp act on this quarter, until it is installed or let go.
  currentObject = quarter;
  quarter->StartDrag(eventData.worldPosition);
}

void GamePuzzles::OnDrag(const qe::PointerEventData& eventData) {
  DragableObject* quarter = currentObject.Get();
  if (!quarter) return;
  quarter->Drag(eventData.worldPosition);
  // InstallItem clears `currentObject`, so the remaining drag events and the release of the same
  // gesture find nothing and cannot install the quarter twice.
  if (quarter->ShouldPutOnMove()) InstallItem(*quarter);
}

void GamePuzzles::OnPointerUp(const qe::PointerEventData& eventData) {
  // Restarted before the check below, so the hint also comes back after a quarter snapped in
  // mid-drag or a press that picked up nothing.
  StartGameHint(kHintDelay, kHintDelay);
  DragableObject* quarter = currentObject.Get();
  if (!quarter) return;
  quarter->CancelDrag(eventData.worldPosition);
  if (quarter->ShouldPutOnRelease()) InstallItem(*quarter);
  currentObject = nullptr;
}

void GamePuzzles::InstallItem(DragableObject& quarter) {
  qe::GameObject& object = quarter.GetGameObject();
  // A quarter can be caught while it is still flying in; that tween would otherwise compete with
  // the snap for its position.
  TweenExtension::DoKill(object);
  TweenExtension::DoMove2D(object, quarter.endPosition, false, kSnapSeconds, qe::Ease::InSine);
  // The quarter shrinks to 0.95 as it slides in, and the sound marks its arrival. It then grows
  // back to full size, and its sorting order is set last. Each step checks the weak references
  // again, as the board may have gone in between.
  TweenExtension::DoScale2D(object, kSnapScale, kSnapSeconds, qe::Ease::InSine)
      .OnComplete([self = qe::Weak<GamePuzzles>(this), placed = qe::Weak<qe::GameObject>(&object)] {
        GamePuzzles* game = self.Get();
        qe::GameObject* piece = placed.Get();
        if (!game || !piece) return;
        SoundEffect::PlaySound(GameAudio(), game->soundRight, 1);
        TweenExtension::DoScale2D(*piece, 1, kSettleSeconds, qe::Ease::OutSine).OnComplete([placed] {
          if (qe::GameObject* settled = placed.Get())
            GameObjectExtension::SetSortingLayerAndOrderInLayer(*settled, QuilloryHelpers::SortingLayerNames::Default,
                                                                kPlacedOrder, true);
        });
      });
  // Without its collider the quarter can no longer be hit, and once it is out of `items`
  // RemainingQuarter refuses it too.
  qe::Destroy(object.GetComponent<qe::PolygonCollider2D>());
  RemoveFromItems(quarter);
  currentObject = nullptr;
  // Has to come after RemoveFromItems, because Check counts what is left.
  qe::StartRoutine(*this, Check());
}

void GamePuzzles::RemoveFromItems(const DragableObject& quarter) {
  std::erase_if(items, [&quarter](const auto& item) { return item.Get() == &quarter; });
}

qe::Routine GamePuzzles::Check() {
  // Counted before the wait. If the last two quarters are placed within half a second, the first
  // Check has noted 1 and only the second notes 0, so the round completes once.
  const std::size_t left = items.size();
  co_await qe::Seconds(kCheckDelay);
  if (left == 0) CompleteRound();
}

void GamePuzzles::CompleteRound() {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // The pulse must stop first, or it would go on changing the alpha that the fade below takes to
  // 0.
  tweens.Kill(qe::TweenId{kGuidePulseId});
  GamePuzzlesPrefab* picture = mainImage.Get();
  if (picture) {
    if (auto* guide = picture->GetGameObject().GetComponent<qe::SpriteRenderer>())
      tweens.Fade(*guide, 0, kGuideFadeSeconds);
    // `items` is empty by now, so the quarters are taken from the board's own `parts`.
    for (const auto& part : picture->parts) {
      DragableObject* quarter = part.Get();
      if (!quarter) continue;
      qe::Transform& t = quarter->GetTransform();
      // The position is noted before the jump so that the way back ends exactly there: a quarter
      // at (1, -1) goes to (1.5, -1.5) and returns.
      const qe::Vec3 noted = t.Position();
      tweens.NewSequence()
          .Append(tweens.Move(t, PushedOut(noted, kJumpApart), kJumpOutSeconds).SetEase(qe::Ease::OutSine))
          .Append(tweens.Move(t, noted, kJumpBackSeconds).SetEase(qe::Ease::InSine));
    }
  }
  // Both routines start now, and their delays run side by side: the living picture has about 3.3 s
  // before the next board is due. After the third picture StartNextRound skips its delay and goes
  // on to the completion.
  qe::StartRoutine(*this, ShowSkeleton(kSkeletonDelay));
  qe::StartRoutine(*this, StartNextRound(kNextBoardDelay));
}

qe::Routine GamePuzzles::ShowSkeleton(float delay) {
  co_await qe::Seconds(delay);
  // StartNextRound has counted on already: the picture just completed is currentRound - 1.
  const int picture = currentRound - 1;
  SoundEffect::PlaySound(GameAudio(), soundFinal, 1);
  // The number is that of the finished picture: after the second one `currentRound` is 3 and the
  // name ends in "-end-2".
  const std::string end =
      "game-puzzles-" + QuilloryHelpers::GameManager::GetCurrentPackString() + "-end-" + std::to_string(picture);
  SoundEffect::PlaySound(GameAudio(), ReturnAudio(end, puzzlesAudioClipEnds), 1);
  GamePuzzlesPrefab* board = mainImage.Get();
  qe::SkeletonAnimation* living = board ? board->Skeleton() : nullptr;
  // Without its living picture the skeleton stays hidden and the assembled quarters stay in view, so
  // the child still sees the finished picture.
  if (!living || !living->GetSkeleton().Data()) co_return;
  board->HideItems();
  GameObjectExtension::SetOpacity(board->GetGameObject(), 0, false);
  living->GetSkeleton().color.a = 1;
  // The last argument is true only for the third picture, when `currentRound` has reached 4 and no
  // further board follows.
  living->State().SetAnimation(kFinalTrack, "out", currentRound == kPictures + 1);
}

void GamePuzzles::ShowHint() {
  // With every quarter placed there is nothing to point at. Otherwise the hint starts from where
  // the first remaining quarter is now, which need not be its start place.
  if (items.empty()) return;
  const DragableObject* quarter = items.front().Get();
  if (!quarter) return;
  HintDrag(quarter->GetTransform().Position(), {quarter->endPosition.x, quarter->endPosition.y, 0});
}

}  // namespace QuilloryApp::PuzzlesGame
