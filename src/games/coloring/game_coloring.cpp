/*
 * Runs the colouring game from setup to the final popup. Start makes the picture, the corner
 * preview's model and the paint pots, then listens for taps. A tap on a part is checked against
 * the selected pot and leads either to ColorImage or to the wrong sound and a hint. The state of
 * play lives in the parts themselves: a painted part's imageColor becomes None, and the picture is
 * asked after each painting whether a colour, or the whole picture, is done. CompleteGame then
 * starts the timed ending.
 */
#include "games/coloring/game_coloring.h"

#include <string>

#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/game_sounds.h"
#include "framework/pack_clips.h"
#include "framework/shelf/game_shelf_right.h"
#include "session/game_manager.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::ColoringGame {

using StageUtils::SoundManager::Audio::SoundEffect;
using Colors = ImageColorList::Colors;

namespace {

constexpr float kHintDelay = 8;
constexpr float kPaintSeconds = 0.3f;
constexpr float kPreviewDropY = -8;
constexpr float kPreviewDropSeconds = 1;
constexpr float kFanfareDelay = 0.2f;
constexpr float kFinalAnimationDelay = 0.6f;
constexpr float kPopupDelay = 1.5f;

}  // namespace

void GameColoring::Start() {
  GetEngine().System<qe::InputSystem>().ListenToPointer(*this, [this](const qe::PointerEventData& eventData) {
    // Only the press counts, so lifting or moving the finger does not paint.
    if (eventData.type == qe::PointerEventType::Down) OnPointerDown(eventData);
  });
  const qe::PrefabRef picturePrefab = PictureOfPack();
  qe::GameObject* picture = qe::Instantiate(picturePrefab, &GetTransform());
  // A second copy of the same prefab serves as the preview's model, so the changes made below to
  // the main picture do not touch it.
  qe::GameObject* model = qe::Instantiate(picturePrefab, &GetTransform());
  if (auto* image = picture ? picture->GetComponent<GameColoringMainImagePrefab>() : nullptr) {
    mainImage = image;
    image->SetBackgroundVisible(false);
    if (qe::Transform* skeleton = picture->GetTransform().Find("skeleton")) skeleton->GetGameObject().SetActive(false);
    BuildPalette(*image);
  }
  GameColoringImagePreview* corner = preview.Get();
  auto* modelImage = model ? model->GetComponent<GameColoringMainImagePrefab>() : nullptr;
  if (corner && modelImage) corner->InitPreview(*modelImage);
  SoundEffect::PlayMusic(GameAudio(), PackMusic(backgrounds), 1);
  CreateHint();
  StartGameHint(kHintDelay, kHintDelay);
  // A picture with nothing left to colour (every part authored as `None`) is finished at once.
  if (GameColoringMainImagePrefab* image = mainImage.Get(); image && image->IsImageCompleted()) CompleteGame();
}

qe::PrefabRef GameColoring::PictureOfPack() const {
  // For a pack string "farm" the prefab must be named "coloring-game-farm-image". The first match
  // wins, and an empty reference comes back if there is none.
  const std::string name = "coloring-game-" + QuilloryHelpers::GameManager::GetCurrentPackString() + "-image";
  for (const auto& prefab : prefabs)
    if (prefab && prefab.Name() == name) return prefab;
  return {};
}

// Makes the pots in the order GetUniqueColors gives and hands them to the shelf together. The
// first live pot there with a palette component is selected, so play can begin without picking
// one; without a shelf none is selected.
void GameColoring::BuildPalette(GameColoringMainImagePrefab& picture) {
  for (const Colors colour : picture.GetUniqueColors()) {
    if (colour == Colors::None) continue;  // an already coloured part needs no pot
    qe::GameObject* pot = qe::Instantiate(palettePrefab, &GetTransform());
    auto* palette = pot ? pot->GetComponent<GameColoringPalette>() : nullptr;
    if (!palette) continue;
    palette->InitPalette(colour);
    palette->gameController = this;
    pot->GetTransform().SetPosition({0, 0, 0});
    paletteItems.emplace_back(pot);
  }
  auto* pots = GetShelf<Shelf::GameShelfRight>();
  if (!pots) return;
  pots->SetItems(paletteItems);
  for (const auto& item : pots->GetCurrentItems())
    if (qe::GameObject* first = item.Get())
      if (auto* palette = first->GetComponent<GameColoringPalette>()) {
        SelectPalette(*palette);
        break;
      }
}

void GameColoring::SelectPalette(GameColoringPalette& palette) {
  // Picking the selected pot again changes nothing and leaves the hint timer running, rather than
  // starting the wait anew.
  if (selectedPalette.Get() == &palette) return;
  StopGameHint();
  selectedPalette = &palette;
  if (const auto* pots = GetShelf<Shelf::GameShelfRight>())
    for (const auto& item : pots->GetCurrentItems())
      if (qe::GameObject* pot = item.Get())
        if (auto* each = pot->GetComponent<GameColoringPalette>()) each->SetSelected(each == &palette);
  StartGameHint(kHintDelay, kHintDelay);
}

void GameColoring::OnPalletePressed(GameColoringPalette& palette) {
  // The comparison has to come before SelectPalette, which overwrites selectedPalette.
  if (selectedPalette.Get() != &palette) SoundEffect::PlaySound(GameAudio(), selectColorSound, 1);
  SelectPalette(palette);
}

void GameColoring::OnPointerDown(const qe::PointerEventData& eventData) {
  qe::GameObject* part = eventData.hitObject.Get();
  if (!part || !part->GetComponent<qe::PolygonCollider2D>()) return;
  // A part that needs no colour (authored as `None`) is as good as coloured: the tap does nothing.
  const ImageColorList* target = GameColoringMainImagePrefab::ColorOfPart(*part);
  if (!target || target->imageColor == Colors::None) return;
  const GameColoringPalette* pot = selectedPalette.Get();
  // With no pot selected a tap counts as wrong.
  if (pot && target->imageColor == pot->GetColor()) {
    ColorImage(*part, eventData);
    return;
  }
  SoundEffect::PlaySound(GameAudio(), wrongSound, 1);
  ShowHint();
}

// The order matters: the tween reads the target colour first, then the part is marked None, and
// only then is the picture asked what it still needs. The part's collider goes at once, before the
// paint has finished fading in.
void GameColoring::ColorImage(qe::GameObject& part, const qe::PointerEventData& /*eventData*/) {
  StopGameHint();
  ImageColorList* target = GameColoringMainImagePrefab::ColorOfPart(part);
  if (auto* renderer = part.GetComponent<qe::SpriteRenderer>(); renderer && target)
    GetEngine().System<qe::TweenManager>().ChangeColor(*renderer, ImageColorList::GetColor(target->imageColor),
                                                       kPaintSeconds);
  qe::Destroy(part.GetComponent<qe::PolygonCollider2D>());
  if (target) target->imageColor = Colors::None;
  GameColoringMainImagePrefab* picture = mainImage.Get();
  GameColoringPalette* used = selectedPalette.Get();
  if (picture && used && !picture->IsColorExist(used->GetColor())) {
    // The pot leaves the shelf; while it shrinks a tap must not pick a colour no part needs.
    qe::Destroy(used->GetGameObject().GetComponent<qe::Collider2D>());
    auto* pots = GetShelf<Shelf::GameShelfRight>();
    if (pots) pots->DeleteItem(used->GetGameObject());
    // DeleteItem has already taken the used pot off the list, so the front is the next remaining
    // one: with red and blue pots, using up red selects blue. After the last pot the list is empty
    // and front() must not be called.
    if (pots && !pots->GetCurrentItems().empty())
      if (qe::GameObject* next = pots->GetCurrentItems().front().Get())
        if (auto* palette = next->GetComponent<GameColoringPalette>()) SelectPalette(*palette);
  }
  SoundEffect::PlaySound(GameAudio(), colorImageSound, 1);
  StartGameHint(kHintDelay, kHintDelay);
  if (picture && picture->IsImageCompleted()) CompleteGame();
}

void GameColoring::CompleteGame() {
  // Both Start and ColorImage can get here; the flag lets the ending run once.
  if (isGameCompleted) return;
  isGameCompleted = true;
  if (GameColoringImagePreview* corner = preview.Get()) {
    qe::Transform& t = corner->GetTransform();
    auto& tweens = GetEngine().System<qe::TweenManager>();
    // The move between corner and centre ends here: its completion would resize the collider that
    // goes now, and it would pull the falling preview sideways.
    tweens.Kill(t);
    qe::Destroy(corner->GetGameObject().GetComponent<qe::BoxCollider2D>());
    tweens.MoveY(t, kPreviewDropY, kPreviewDropSeconds).SetEase(qe::Ease::InSine);
  }
  // The two routines run side by side. Counted from here, the fanfare is due at 0.2 s, the
  // picture's animation at 0.6 s and the popup at 0.6 + 1.5 = 2.1 s.
  qe::StartRoutine(*this, PlayFanfars(kFanfareDelay));
  qe::StartRoutine(*this, FinalAnimation(kFinalAnimationDelay));
}

qe::Routine GameColoring::FinalAnimation(float delay) {
  co_await qe::Seconds(delay);
  // The picture is looked up after the wait, as it may have gone in the meantime; the popup
  // follows either way.
  if (GameColoringMainImagePrefab* picture = mainImage.Get()) picture->FinalAnimation();
  qe::StartRoutine(*this, ShowFinalPopup(kPopupDelay));
}

// Asks the shelf rather than selectedPalette, which can still point to a pot that has been taken
// off the shelf and is shrinking away.
GameColoringPalette* GameColoring::SelectedOnShelf() const {
  const auto* pots = GetShelf<Shelf::GameShelfRight>();
  if (!pots) return nullptr;
  for (const auto& item : pots->GetCurrentItems())
    if (qe::GameObject* pot = item.Get())
      if (auto* palette = pot->GetComponent<GameColoringPalette>(); palette && palette->IsSelected()) return palette;
  return nullptr;
}

// Gives no hint when no pot on the shelf is selected, the picture is gone or no part is found for
// the colour.
void GameColoring::ShowHint() {
  const GameColoringPalette* pot = SelectedOnShelf();
  GameColoringMainImagePrefab* picture = mainImage.Get();
  if (!pot || !picture) return;
  if (const qe::GameObject* part = picture->GetHintImageByColor(pot->GetColor()))
    HintTap(part->GetTransform().Position());
}

}  // namespace QuilloryApp::ColoringGame
