// The main menu: one animated card per biome on an endless horizontal scroll view. Tapping the
// centred card chooses its biome and opens the gallery; the parents' button opens the parental gate
// and, once it is passed, the parents' page; the back key asks whether to leave the app.
//
// The cards are made, laid out and the current pack's card centred when the menu is created, so
// the first frame already shows them in place. Tapping a card sets the current pack before the
// change of scene begins, so the gallery opens on that biome.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "shell/scroll/menu_scrollview.h"

namespace QuilloryApp {

class MainMenu : public StageUtils::CustomScrollView::MenuScrollview {
 public:
  static constexpr qe::DocumentType kDocumentType{"MainMenu"};
  static void Describe(qe::Fields<MainMenu>& fields) {
    fields.Base<MenuScrollview>()
        .Field("parentButton", &MainMenu::parentButton)
        .Field("menuItemPrefab", &MainMenu::menuItemPrefab)
        .Field("soundClick", &MainMenu::soundClick)
        .Field("game_gb_menu", &MainMenu::game_gb_menu);
  }

  static constexpr const char* kGalleryScene = "Gallery";
  static constexpr const char* kParentalScene = "ParentalPage";
  // The points of finished games at which a rating request falls due: the first, and every later one.
  static constexpr int kFirstRatingScore = 4;
  static constexpr int kRepeatedRatingScore = 15;
  static constexpr const char* kBiomKey = "Biom";
  static constexpr float kGapOfHeight = 0.01f;
  static constexpr float kCentringSpeed = 0.3f;
  static constexpr float kLevelChangeSeconds = 1;
  static constexpr float kVoiceDelay = 0.1f;

  std::vector<qe::Weak<qe::GameObject>> menuItems;
  qe::Weak<qe::GameObject> parentButton;
  qe::PrefabRef menuItemPrefab;
  qe::AudioClipRef soundClick;
  qe::AudioClipRef game_gb_menu;  // NOLINT(readability-identifier-naming): the scene's field name
  bool levelChangeCalled = false;

  bool LevelChangeCalled() const { return levelChangeCalled; }

  // Bound to the parents' button.
  void ParentButtonPressed();
  // The back key: the quit question, unless it or the parental gate is already showing.
  void OnClick_EscapeFromMenu();  // NOLINT(readability-identifier-naming): the design's name

  // The release replays the voice of the card centred a moment later, unless a card was just chosen.
  void OnPointerUp(const qe::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnItemClicked(qe::GameObject* menuItem) override;
  void OnItemPressed(qe::GameObject* menuItem) override;
  void OnItemReleased(qe::GameObject* menuItem) override;
  void OnInnerItemClicked(qe::GameObject* /*menuItem*/) override {}
  void OnInnerItemPressed(qe::GameObject* /*menuItem*/) override {}
  void OnInnerItemReleased(qe::GameObject* /*menuItem*/) override {}

 private:
  qe::Routine HoldLevelChange();
  void BuildCards();

  std::uint64_t escapeSubscription_ = 0;
};

}  // namespace QuilloryApp
