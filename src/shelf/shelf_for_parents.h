// A shelf inside a page (the parents' page): the first app of the ordered catalogue as a big banner
// and every other as a small card, installed or not. With no catalogue yet it asks the running
// catalogue controller to fetch one, which does nothing while a fetch already runs.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "shelf/shelf_item.h"
#include "shelf/shelf_item_info.h"

namespace StageUtils::Shelf {

class ShelfForParents : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfForParents"};
  static constexpr const char* kMenuScene = "MainMenu";

  enum class IconType { Banner = 0, Icon = 1 };

  static void Describe(qe::Fields<ShelfForParents>& fields) {
    fields.Field("smallBannerPrefab", &ShelfForParents::smallBannerPrefab)
        .Field("bigBannerPrefab", &ShelfForParents::bigBannerPrefab)
        .Field("allGames", &ShelfForParents::allGames)
        .Field("loadingLayer", &ShelfForParents::loadingLayer)
        .Field("closeButton", &ShelfForParents::closeButton);
  }

  qe::PrefabRef smallBannerPrefab;
  qe::Weak<ShelfItem> bigBannerPrefab;
  qe::Weak<qe::Transform> allGames;
  qe::Weak<qe::GameObject> loadingLayer;
  qe::Weak<qe::Button> closeButton;
  int counter = 0;
  ShelfItemList shelfItems;

  void OnCloseButtonPresses();

 protected:
  void Start() override;

 private:
  void Fill();
  void LoadImageAndSetupWithTexture(const ShelfItemInfo& app, IconType type);
};

}  // namespace StageUtils::Shelf
