// The pack gallery: one page per biome on an endless horizontal scroll view, opened on the current
// pack, each page with one icon per game (children named by the level string). Behind the pages the
// centred biome's background cross-fades into its neighbour's while the child swipes. Tapping an
// icon on the centred page sets the pack and the level and opens that game.
//
// After every release the preference "Biom" holds the centred page's name, its place in the gallery
// ("1" to "8"), which the reward screen reads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "session/level.h"
#include "session/pack.h"
#include "shell/scroll/menu_scrollview.h"

namespace QuilloryApp {

class GalleryScroll : public StageUtils::CustomScrollView::MenuScrollview {
 public:
  static constexpr qe::DocumentType kDocumentType{"GalleryScroll"};
  static void Describe(qe::Fields<GalleryScroll>& fields) {
    fields.Base<MenuScrollview>()
        .Field("pagePrefab", &GalleryScroll::pagePrefab)
        .Field("bgArctic", &GalleryScroll::bgArctic)
        .Field("bgAsia", &GalleryScroll::bgAsia)
        .Field("bgCity", &GalleryScroll::bgCity)
        .Field("bgDesert", &GalleryScroll::bgDesert)
        .Field("bgJungle", &GalleryScroll::bgJungle)
        .Field("bgSea", &GalleryScroll::bgSea)
        .Field("bgSpace", &GalleryScroll::bgSpace)
        .Field("bgWildWest", &GalleryScroll::bgWildWest)
        .Field("iconsForGallery", &GalleryScroll::iconsForGallery)
        .Field("soundClick", &GalleryScroll::soundClick)
        .Field("game_bg_menu", &GalleryScroll::game_bg_menu);
  }

  static constexpr const char* kBiomKey = "Biom";
  static constexpr float kTabletPageFactor = 1;
  static constexpr float kPhonePageFactor = 1.2f;
  static constexpr float kCentringSpeed = 0.3f;

  qe::PrefabRef pagePrefab;
  std::vector<qe::Weak<qe::GameObject>> pages;
  std::vector<QuilloryHelpers::Level> levels;
  qe::Weak<qe::GameObject> bgArctic, bgAsia, bgCity, bgDesert, bgJungle, bgSea, bgSpace, bgWildWest;
  std::map<std::string, qe::Weak<qe::GameObject>> backgrounds;
  std::vector<qe::SpriteRef> iconsForGallery;
  float pageWidth = 0;
  qe::AudioClipRef soundClick;
  qe::AudioClipRef game_bg_menu;  // NOLINT(readability-identifier-naming): the scene's field name

  // The first page tagged with the pack's string, or null.
  qe::GameObject* PageOf(QuilloryHelpers::Pack pack) const;

  void OnPointerUp(const qe::PointerEventData& eventData) override;

 protected:
  void Start() override;
  // The background cross-fade, once the frame's moves are done.
  void LateUpdate() override;

  void OnItemClicked(qe::GameObject* /*menuItem*/) override {}
  void OnItemPressed(qe::GameObject* /*menuItem*/) override {}
  void OnItemReleased(qe::GameObject* /*menuItem*/) override {}
  void OnInnerItemClicked(qe::GameObject* menuItem) override;
  void OnInnerItemPressed(qe::GameObject* menuItem) override;
  void OnInnerItemReleased(qe::GameObject* menuItem) override;

 private:
  qe::GameObject* CreatePage(QuilloryHelpers::Pack pack);
  // The level an icon stands for, when `object` is one.
  std::optional<QuilloryHelpers::Level> LevelOf(const qe::GameObject* object) const;
  void ShowBackground(const std::string& pack, float opacity);
};

}  // namespace QuilloryApp
