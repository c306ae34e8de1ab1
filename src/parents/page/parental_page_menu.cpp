/*
 * Switches sections by pairing menuObjects[i] with pageObjects[i], slides the shelf and starts the
 * way back. Start fills both lists, selects the first section and wires the buttons;
 * OnPointerClick then finds the section button around the hit object and passes the pair to
 * SetActiveMenu. Shelf moves run as routines on this component: the dark layer fades while a tween
 * moves the panel, and interface input is off for the length of the slide.
 */
#include "parents/page/parental_page_menu.h"

#include <algorithm>

#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "parents/page/page_click.h"
#include "shell/scene_transition.h"
#include "utils/actions.h"

namespace {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

constexpr const char* kPageScene = "ParentalPage";

void SetActive(const qe::Weak<qe::GameObject>& object, bool active) {
  if (qe::GameObject* o = object.Get()) o->SetActive(active);
}

// Finds the label by name among the button's children; without the button, the child or its Text
// nothing changes.
void SetLabelWeight(const qe::Weak<qe::GameObject>& button, qe::FontStyle style) {
  qe::GameObject* object = button.Get();
  qe::Transform* label = object ? object->GetTransform().Find(ParentalPageMenu::kLabelName) : nullptr;
  if (auto* text = label ? label->GetGameObject().GetComponent<qe::Text>() : nullptr) text->fontStyle = style;
}

// Interface input on or off: the event system of the object named "EventSystem".
void SetInterfaceInput(qe::Engine& engine, bool on) {
  qe::GameObject* object = engine.Find(ParentalPageMenu::kEventSystemName);
  if (auto* events = object ? object->GetComponent<qe::EventSystem>() : nullptr) events->SetEnabled(on);
}

}  // namespace

void ParentalPageMenu::Start() {
  audioSource = quillory::parents::EnsureAudioSource(GetGameObject());
  // Without animation the shelf is put at its hidden place at once, while the dark layer still
  // fades out over kFadeSeconds.
  if (menuShelf) HideShelfMenuForVerticalPhone(false);
  // Both lists need the same order, since a button's index picks its page. The indices are not
  // MenuItems values: the help centre is 2 here and 3 in the enum.
  menuObjects = {buttonAboutUs, buttonSettings, buttonHelpCenter};
  pageObjects = {pageAboutUs, pageSettings, pageHelpCenter};
  SetActive(buttonDownloads, false);
  SetActive(buttonMoreApps, false);
  SetActive(pageDownloads, false);
  SetActive(pageMoreApps, false);
  OnMenuItemPressed();
  SetActiveMenu(buttonAboutUs, pageAboutUs);
  using quillory::parents::CallOnClick;
  CallOnClick(menuButton.Get(), *this, &ParentalPageMenu::OnMenuButtonPressed);
  CallOnClick(backButton.Get(), *this, &ParentalPageMenu::OnBackButtonPressed);
  if (qe::Image* dark = darkLayerButtonImage.Get())
    CallOnClick(dark->GetGameObject().GetComponent<qe::Button>(), *this, &ParentalPageMenu::OnButtonDarkLayerPressed);
  // The callback captures a plain `this`; OnDestroy ends the subscription with the id kept here.
  backSubscription_ = EscapeButtonClickHandler::Subscribe(*this, [this] { OnBackButtonPressed(); });
}

void ParentalPageMenu::OnDestroy() { EscapeButtonClickHandler::Unsubscribe(backSubscription_); }

void ParentalPageMenu::OnMenuItemPressed() {
  for (const auto& button : menuObjects) SetLabelWeight(button, qe::FontStyle::Normal);
}

void ParentalPageMenu::SetActiveMenu(const qe::Weak<qe::GameObject>& menuItem,
                                     const qe::Weak<qe::GameObject>& pageObject) {
  // Sets both weights in one pass, so the label chosen before goes back to normal without being
  // remembered.
  for (const auto& button : menuObjects)
    SetLabelWeight(button, button.Get() == menuItem.Get() ? qe::FontStyle::Bold : qe::FontStyle::Normal);
  for (const auto& page : pageObjects) {
    qe::GameObject* object = page.Get();
    if (!object) continue;
    const bool chosen = object == pageObject.Get();
    object->SetActive(chosen);
    if (chosen) object->GetTransform().SetAsLastSibling();
  }
}

int ParentalPageMenu::MenuIndexOf(const qe::GameObject* object) const {
  // Climbs from the hit object through its parents, so a click on a label finds the button that
  // holds it. The nearest match wins, and a null object skips the loop and gives -1.
  for (const qe::Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
    for (std::size_t i = 0; i < menuObjects.size(); ++i)
      if (menuObjects[i].Get() == &at->GetGameObject()) return static_cast<int>(i);
  return -1;
}

void ParentalPageMenu::OnPointerClick(const qe::PointerEventData& eventData) {
  if (menuShelf) HideShelfMenuForVerticalPhone(true);
  const int index = MenuIndexOf(eventData.hitObject.Get());
  // A click beside the section buttons ends here, without a sound or a change of page.
  if (index < 0) return;
  quillory::parents::PlayClick(audioSource, clickSound);
  OnMenuItemPressed();
  SetActiveMenu(menuObjects[static_cast<std::size_t>(index)], pageObjects[static_cast<std::size_t>(index)]);
}

// The negative of this width is the shelf's hidden x: a shelf 600 wide rests at -600 and is shown
// at 0. Without a shelf or its RectTransform the width is 0.
float ParentalPageMenu::ShelfWidth() const {
  const qe::GameObject* shelf = menuShelf.Get();
  const auto* rect = shelf ? shelf->GetComponent<qe::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.x : 0;
}

void ParentalPageMenu::OnMenuButtonPressed() { qe::StartRoutine(*this, ShowShelfMenu()); }

qe::Routine ParentalPageMenu::ShowShelfMenu() {
  quillory::parents::PlayClick(audioSource, clickSound);
  if (qe::Image* dark = darkLayerButtonImage.Get()) {
    // Started as a routine of its own and not awaited, so the 0.2 second fade runs beside the 0.3
    // second slide.
    qe::StartRoutine(*this, StageUtils::Actions::FadeOverTime(darkLayerButtonImage, kDarkLayerAlpha, kFadeSeconds));
    // While shown, the layer takes the clicks that close the shelf. HideDarkLayer turns this off
    // again, so the faded layer doesn't keep clicks from the page.
    dark->raycastTarget = true;
  }
  co_await SlideShelf(0);
}

qe::Routine ParentalPageMenu::SlideShelf(float toX) {
  qe::GameObject* shelf = menuShelf.Get();
  auto* rect = shelf ? shelf->GetComponent<qe::RectTransform>() : nullptr;
  // Leaves before input is switched off; after that point only the last line of this routine
  // switches it on again.
  if (!rect) co_return;
  SetInterfaceInput(GetEngine(), false);
  GetEngine().System<qe::TweenManager>().MoveAnchored(*rect, {toX, 0}, kSlideSeconds);
  // Waits as long as the tween takes, so the two durations have to stay the same: a shorter wait
  // would give input back while the shelf is still moving.
  co_await qe::Seconds(kSlideSeconds);
  SetInterfaceInput(GetEngine(), true);
}

void ParentalPageMenu::HideDarkLayer() {
  qe::Image* dark = darkLayerButtonImage.Get();
  if (!dark) return;
  qe::StartRoutine(*this, StageUtils::Actions::FadeOverTime(darkLayerButtonImage, 0, kFadeSeconds));
  dark->raycastTarget = false;
}

void ParentalPageMenu::HideShelfMenuForVerticalPhone(bool withAnimation) {
  HideDarkLayer();
  if (withAnimation) {
    qe::StartRoutine(*this, SlideShelf(-ShelfWidth()));
    return;
  }
  qe::GameObject* shelf = menuShelf.Get();
  if (auto* rect = shelf ? shelf->GetComponent<qe::RectTransform>() : nullptr) {
    // Ends a running slide first, whose next step would otherwise overwrite the position set
    // below.
    GetEngine().System<qe::TweenManager>().Kill(*rect);
    rect->anchoredPosition = {-ShelfWidth(), 0};
  }
}

void ParentalPageMenu::OnButtonDarkLayerPressed() {
  quillory::parents::PlayClick(audioSource, clickSound);
  HideShelfMenuForVerticalPhone(true);
}

std::string ParentalPageMenu::SceneToReturnTo() {
  const StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_internalInstance.Get();
  const std::string previous = transition ? transition->previouSceneName : "";
  // The page's own name is ruled out because going back to it would only load this page again.
  return previous.empty() || previous == kPageScene ? kHomeScene : previous;
}

void ParentalPageMenu::OnBackButtonPressed() {
  quillory::parents::PlayClick(audioSource, clickSound);
  // Without a transition the press makes its click sound and the page stays open.
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(SceneToReturnTo(), kTransitionSeconds));
}
