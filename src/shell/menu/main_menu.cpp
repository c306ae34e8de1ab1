/*
 * Turns the list of packs into child cards, hands them to the scroll view base class, and answers
 * its press, release and click callbacks. A click stores the chosen pack in GameManager and in the
 * preferences and starts the change to the gallery. levelChangeCalled links the click with
 * OnPointerUp, which stays silent while it is set. The parents' button and the back key are wired
 * up in Awake, and the back key's subscription is given up in OnDestroy.
 */
#include "shell/menu/main_menu.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/rate_us.h"
#include "session/game_manager.h"
#include "session/pack_helper.h"
#include "shell/back/escape_button_click_handler.h"
#include "shell/back/quit_game_popup.h"
#include "shell/menu/menu_item_play_sound.h"
#include "shell/menu/menu_item_prefab.h"
#include "shell/scene_transition.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Pack;
using StageUtils::SoundManager::Audio::AudioManager;
using StageUtils::SoundManager::Audio::SoundEffect;
using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;
using Zarvino::stage_utils::QuitGameScreen::QuitGamePopup;

// OnItemPressed puts this slight darkening on a card, and OnItemReleased undoes it by setting
// plain white.
constexpr qe::Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

// The pack as the documents and preferences spell it ("WildWest").
std::string EnumName(Pack pack) {
  // A linear search through the enum's described values; the first entry equal to `pack` gives the
  // name.
  for (const auto& [name, value] : DescribeEnum(Pack::None).values)
    if (value == pack) return std::string(name);
  // A value that the description doesn't list ends up as an empty string.
  return {};
}

}  // namespace

// The order matters: the cards must exist before the scroll view can be made from them, and the
// scroll view before it can be moved to the current pack's card.
void MainMenu::Awake() {
  BuildCards();
  std::vector<qe::GameObject*> cards;
  // menuItems holds weak references, so the scroll view is given only the cards that are still
  // alive.
  for (const auto& card : menuItems)
    if (card) cards.push_back(card.Get());
  CreateScrollView(cards, StageUtils::ScreenUtils::ScreenHeightUI(kGapOfHeight));
  // GetComponent is used here without a null test because BuildCards keeps only objects that carry
  // a MenuItemPrefab. If no card has the current pack, the scroll view stays where
  // CreateScrollView left it.
  for (qe::GameObject* card : cards)
    if (card->GetComponent<MenuItemPrefab>()->GetPack() == GameManager::GetCurrentPack())
      ScrollToItem(card, false, kCentringSpeed);
  SetTouchEnabled(true);
  // The button is optional. Its handler holds the menu weakly, so a press that comes after the
  // menu has gone does nothing.
  if (auto* button = parentButton ? parentButton->GetComponent<qe::Button>() : nullptr)
    button->onClick.Add([menu = qe::Weak<MainMenu>(this)] {
      if (menu) menu->ParentButtonPressed();
    });
  // This callback holds a bare `this`, so the subscription must not outlive the menu; the id is
  // kept for OnDestroy.
  escapeSubscription_ = EscapeButtonClickHandler::Subscribe(*this, [this] { OnClick_EscapeFromMenu(); });
}

void MainMenu::BuildCards() {
  for (Pack pack : QuilloryHelpers::PackHelper::GetAllPacks()) {
    qe::GameObject* card = qe::Instantiate(menuItemPrefab, &GetTransform());
    auto* item = card ? card->GetComponent<MenuItemPrefab>() : nullptr;
    // An object without the card component can't show a pack, so it is destroyed and that pack
    // gets no card. The other packs are still built.
    if (!item) {
      if (card) GetEngine().Destroy(card);
      continue;
    }
    item->Init(pack);
    menuItems.emplace_back(card);
  }
}

void MainMenu::Start() {
  levelChangeCalled = false;
  SoundEffect::PlayMusic(AudioManager::audioController.Get(), game_gb_menu, 1);
  // BuildCards has added the cards as children of the menu by now, so a button under the same
  // parent has to be moved behind them in the order of siblings to come last.
  if (qe::GameObject* button = parentButton.Get()) button->GetTransform().SetAsLastSibling();
  if (StageUtils::RateUs* rateUs = StageUtils::RateUs::instance.Get())
    rateUs->ShowIfNeeded(kFirstRatingScore, kRepeatedRatingScore);
}

void MainMenu::OnDestroy() { EscapeButtonClickHandler::Unsubscribe(escapeSubscription_); }

void MainMenu::OnPointerUp(const qe::PointerEventData& eventData) {
  MenuScrollview::OnPointerUp(eventData);
  // Read after the base class has handled the release, so both flags reflect what that handling
  // did.
  if (!touchEnabled || levelChangeCalled) return;
  if (auto* voice = GetGameObject().GetComponent<MenuItemPlaySound>()) voice->PlayAfter(kVoiceDelay);
}

void MainMenu::OnItemPressed(qe::GameObject* menuItem) {
  if (menuItem) StageUtils::CustomGameObjectExtension::GameObjectExtension::SetColor(*menuItem, kPressedTint, true);
}

void MainMenu::OnItemReleased(qe::GameObject* menuItem) {
  if (menuItem)
    StageUtils::CustomGameObjectExtension::GameObjectExtension::SetColor(*menuItem, qe::Color::White(), true);
}

// Keeps levelChangeCalled set for one second, then clears it, so voices return if the menu is
// still there, for example after the transition refused the scene.
qe::Routine MainMenu::HoldLevelChange() {
  levelChangeCalled = true;
  co_await qe::Seconds(kLevelChangeSeconds);
  levelChangeCalled = false;
}

void MainMenu::OnItemClicked(qe::GameObject* menuItem) {
  const auto* card = menuItem ? menuItem->GetComponent<MenuItemPrefab>() : nullptr;
  if (!card) return;
  qe::StartRoutine(*this, HoldLevelChange());
  GameManager::SetCurrentPack(card->GetPack());
  SoundEffect::PlaySound(AudioManager::audioController.Get(), soundClick, 1, false);
  // The menu runs only the covering half of the change; LoadSceneAsyncWithTransition moves the
  // rest onto the transition object, which stays when the menu's scene goes. Without a transition
  // the pack is still set and saved, but the scene stays.
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(kGalleryScene, 1));
  GetEngine().System<qe::Preferences>().SetString(kBiomKey, EnumName(card->GetPack()));
}

void MainMenu::ParentButtonPressed() {
  SoundEffect::PlaySound(AudioManager::audioController.Get(), soundClick, 1, false);
  auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  // Without a gate the button only clicks; the parents' page is never opened around it.
  if (!gate) return;
  gate->ShowPopup(
      [menu = qe::Weak<MainMenu>(this)] {
        // The answer may come long after the popup was shown, so the menu is looked up again
        // before it runs a routine.
        if (!menu) return;
        if (StageUtils::RateUs* rateUs = StageUtils::RateUs::instance.Get()) rateUs->GrownUpPassedGate();
        if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
          qe::StartRoutine(*menu.Get(), transition->LoadSceneAsyncWithTransition(kParentalScene, 1));
      },
      [] {}, true);
}

void MainMenu::OnClick_EscapeFromMenu() {
  QuitGamePopup* quit = QuitGamePopup::Instance();
  const auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  // A missing gate counts as not showing, while a missing quit popup makes the key do nothing.
  if (!quit || quit->IsPopupShowed() || (gate && gate->isPopupShown)) return;
  quit->ShowPopup();
}

}  // namespace QuilloryApp
