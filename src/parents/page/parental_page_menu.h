// The parents' page's section menu: about us, settings and help centre (the downloads and more-apps
// sections are switched off), the back action, and in the tall layout the menu panel that slides in
// from the left over a dark layer.
//
// The component sits on the menu container: a click anywhere on it first starts hiding the sliding
// panel (when there is one), then a click on a section button (or on anything inside one) selects
// that section. Only the chosen section's label is bold. The back button and the device's back key
// start the faded change to the scene the page was opened from; opened on its own, or from itself,
// the page returns to "MainMenu".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "shell/back/escape_button_click_handler.h"

// The sections, in the order of the design's menu.
enum class MenuItems : std::int32_t { AboutUs = 0, Settings = 1, Downloads = 2, HelpCenter = 3, MoreApps = 4 };

class ParentalPageMenu : public qe::Component, public qe::PointerClickHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParentalPageMenu"};
  static void Describe(qe::Fields<ParentalPageMenu>& fields) {
    fields.Field("menuShelf", &ParentalPageMenu::menuShelf)
        .Field("darkLayerButtonImage", &ParentalPageMenu::darkLayerButtonImage)
        .Field("pageAboutUs", &ParentalPageMenu::pageAboutUs)
        .Field("pageSettings", &ParentalPageMenu::pageSettings)
        .Field("pageDownloads", &ParentalPageMenu::pageDownloads)
        .Field("pageHelpCenter", &ParentalPageMenu::pageHelpCenter)
        .Field("pageMoreApps", &ParentalPageMenu::pageMoreApps)
        .Field("buttonAboutUs", &ParentalPageMenu::buttonAboutUs)
        .Field("buttonSettings", &ParentalPageMenu::buttonSettings)
        .Field("buttonDownloads", &ParentalPageMenu::buttonDownloads)
        .Field("buttonHelpCenter", &ParentalPageMenu::buttonHelpCenter)
        .Field("buttonMoreApps", &ParentalPageMenu::buttonMoreApps)
        .Field("menuButton", &ParentalPageMenu::menuButton)
        .Field("backButton", &ParentalPageMenu::backButton)
        .Field("clickSound", &ParentalPageMenu::clickSound);
  }

  static constexpr const char* kLabelName = "Text";  // the child of a section button that holds its label
  static constexpr const char* kEventSystemName = "EventSystem";
  static constexpr const char* kHomeScene = "MainMenu";
  static constexpr float kDarkLayerAlpha = 30.0f / 255;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kTransitionSeconds = 1;

  qe::Weak<qe::GameObject> menuShelf;  // the sliding panel; the tall layout only
  qe::Weak<qe::Image> darkLayerButtonImage;
  qe::Weak<qe::GameObject> pageAboutUs, pageSettings, pageDownloads, pageHelpCenter, pageMoreApps;
  qe::Weak<qe::GameObject> buttonAboutUs, buttonSettings, buttonDownloads, buttonHelpCenter, buttonMoreApps;
  qe::Weak<qe::Button> menuButton;  // opens the sliding panel
  qe::Weak<qe::Button> backButton;
  std::vector<qe::Weak<qe::GameObject>> menuObjects;  // button i opens page i
  std::vector<qe::Weak<qe::GameObject>> pageObjects;
  qe::Weak<qe::AudioSource> audioSource;
  qe::AudioClipRef clickSound;

  void OnMenuButtonPressed();
  void OnButtonDarkLayerPressed();
  void OnPointerClick(const qe::PointerEventData& eventData) override;
  // Every section label to normal weight.
  void OnMenuItemPressed();
  void OnBackButtonPressed();
  void SetActiveMenu(const qe::Weak<qe::GameObject>& menuItem, const qe::Weak<qe::GameObject>& pageObject);
  void HideShelfMenuForVerticalPhone(bool withAnimation);

  // The scene the back action leads to: the one the page was opened from, or "MainMenu" when that
  // is unknown or the page itself.
  static std::string SceneToReturnTo();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  qe::Routine ShowShelfMenu();
  qe::Routine SlideShelf(float toX);
  void HideDarkLayer();
  // The index in `menuObjects` of the section button that is `object` or holds it; -1 for none.
  int MenuIndexOf(const qe::GameObject* object) const;
  float ShelfWidth() const;

  Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::SubscriptionId backSubscription_ = 0;
};
