/*
 * Fills the page once, when the component starts. The ordered list goes from Start through Fill to
 * one picture load per app, and the same list later tells the close handler which app stood first.
 * With an empty list no card is made, and Start hands the download routine to the catalogue
 * controller, if there is one.
 */
#include "shelf/shelf_for_parents.h"

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_pictures.h"

namespace StageUtils::Shelf {

void ShelfForParents::Start() {
  if (qe::GameObject* loading = loadingLayer.Get()) loading->SetActive(false);
  if (qe::Button* close = closeButton.Get())
    close->onClick.Add([self = qe::Weak<ShelfForParents>(this)] {
      if (ShelfForParents* shelf = self.Get()) shelf->OnCloseButtonPresses();
    });
  shelfItems = ShelfData::ShelfRotationLogic();
  if (!shelfItems.empty()) {
    Fill();
    return;
  }
  // The catalogue controller of the start-up scene, whatever its object is called.
  if (ShelfData* data = ShelfData::_instance.Get())
    qe::StartRoutine(*data, data->DownloadMetaJson(data->MetadataUrl()));
}

void ShelfForParents::Fill() {
  for (std::size_t i = 0; i < shelfItems.size(); ++i) {
    // Looks the app up again by its id and falls back on the list's own record when the lookup
    // gives null, so an unmatched app still gets its turn.
    const ShelfItemInfoPtr record = ShelfData::GetBundleIdInfo(shelfItems[i]->bundleId);
    LoadImageAndSetupWithTexture(record ? *record : *shelfItems[i], i == 0 ? IconType::Banner : IconType::Icon);
  }
}

void ShelfForParents::LoadImageAndSetupWithTexture(const ShelfItemInfo& app, IconType type) {
  // Counts tries, not cards: it goes up even when the picture is missing.
  ++counter;
  const qe::SpriteRef sprite = LoadCachedSprite(type == IconType::Banner ? app.banner : app.icon);
  if (type == IconType::Banner) {
    if (!sprite) {
      qe::Log("The banner of " + app.bundleId + " couldn't be read");
      return;
    }
    if (ShelfItem* banner = bigBannerPrefab.Get()) {
      banner->SetItemInfo(sprite, app);
      banner->SetItemType(ItemType::BigBanner);
    }
    return;
  }
  if (!sprite) {
    qe::Log("TEXTURE NOT FOUND");
    return;
  }
  qe::Log("TEXTURE LOADED");
  if (!smallBannerPrefab || !allGames) return;
  qe::GameObject* card = qe::Instantiate(smallBannerPrefab, allGames.Get());
  if (ShelfItem* item = card ? card->GetComponent<ShelfItem>() : nullptr) {
    item->SetItemInfo(sprite, app);
    item->SetItemType(ItemType::SmallBanner);
  }
}

void ShelfForParents::OnCloseButtonPresses() {
  // front() needs a non-empty list, and the report goes out before the scene changes.
  if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  GetEngine().LoadScene(kMenuScene);
}

}  // namespace StageUtils::Shelf
