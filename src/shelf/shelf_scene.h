// The shelf scene's page: the first app of the ordered catalogue as a big banner and every other app
// that is not installed as a card of the grid. The page is one of the scene's two layouts, and it
// reads which one from its parent object: "Canvas_landscape_iphone" (a landscape phone) or
// "Canvas_landscape_portrail" (a tablet, two columns of small cards; an upright phone, one column of
// large cards and a close button twice as big). The close button and the back key return to the
// scene before.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "shelf/shelf_item.h"
#include "shelf/shelf_item_info.h"
#include "shell/back/escape_button_click_handler.h"

namespace StageUtils::Shelf {

enum class IconType { Banner = 0, Icon = 1 };

class ShelfScene : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfScene"};
  static constexpr const char* kLandscapePhoneLayout = "Canvas_landscape_iphone";
  static constexpr const char* kOtherLayout = "Canvas_landscape_portrail";
  static constexpr const char* kClickClip = "click";
  static constexpr const char* kFallbackScene = "MainMenu";

  static void Describe(qe::Fields<ShelfScene>& fields) {
    fields.Field("smallAppPrefab", &ShelfScene::smallAppPrefab)
        .Field("bigAppPrefab", &ShelfScene::bigAppPrefab)
        .Field("bigBannerIpad", &ShelfScene::bigBannerIpad)
        .Field("bigBannerIphone", &ShelfScene::bigBannerIphone)
        .Field("allGames", &ShelfScene::allGames)
        .Field("closeBtn", &ShelfScene::closeBtn);
  }

  qe::PrefabRef smallAppPrefab;
  qe::PrefabRef bigAppPrefab;
  qe::Weak<ShelfItem> bigBannerIpad;
  qe::Weak<ShelfItem> bigBannerIphone;
  qe::Weak<ShelfItem> bigBanner;
  qe::PrefabRef shelfItem;
  qe::Weak<qe::GridLayoutGroup> allGames;
  qe::Weak<qe::Button> closeBtn;
  qe::Weak<qe::AudioSource> audioSource;
  qe::AudioClipRef clickSound;
  int counter = 0;
  ShelfItemList shelfItems;

  void OnCloseButtonPresses();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ChooseLayout();
  void LoadItems();
  void LoadImageAndSetupWithTexture(const ShelfItemInfo& app, IconType type);

  Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::SubscriptionId backKey_ = 0;
  bool closing_ = false;
};

}  // namespace StageUtils::Shelf
