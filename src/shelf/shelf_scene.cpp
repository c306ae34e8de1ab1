/*
 * Shows ShelfData::apps in the order it finds there, without ordering it again. Start copies that
 * list, picks the layout and then loads the items; the order matters because ChooseLayout sets the
 * banner and the card prefab that the loading uses. The close button and the back key both end in
 * OnCloseButtonPresses, which reports the first app and then asks for the change of scene.
 */
#include "shelf/shelf_scene.h"

#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "platform/my_native_bindings.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_pictures.h"
#include "shell/scene_transition.h"
#include "utils/device_info.h"

namespace StageUtils::Shelf {
namespace {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

void SetActive(ShelfItem* item, bool active) {
  if (item) item->GetGameObject().SetActive(active);
}

void SetGrid(qe::GridLayoutGroup* grid, int columns, qe::Vec2 cell, qe::Vec2 spacing, float left) {
  if (!grid) return;
  grid->constraint = qe::GridConstraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->cellSize = cell;
  grid->spacing = spacing;
  grid->padding.left = left;
}

}  // namespace

void ShelfScene::Start() {
  counter = 0;
  // The page keeps its own list, so closing still names the app shown first even if the catalogue
  // is reordered in the meantime.
  shelfItems = ShelfData::apps;
  audioSource = GetGameObject().GetComponent<qe::AudioSource>();
  if (!audioSource) audioSource = GetGameObject().AddComponent<qe::AudioSource>();
  clickSound = GetEngine().System<qe::ClipLibrary>().Get(kClickClip);
  ChooseLayout();
  LoadItems();
  if (qe::Button* close = closeBtn.Get())
    close->onClick.Add([self = qe::Weak<ShelfScene>(this)] {
      if (ShelfScene* scene = self.Get()) scene->OnCloseButtonPresses();
    });
  // This handler holds a bare `this`, unlike the button's weak handle, so OnDestroy must
  // unsubscribe it; otherwise the back key could call into a destroyed page.
  backKey_ = EscapeButtonClickHandler::Subscribe(*this, [this] { OnCloseButtonPresses(); });
}

void ShelfScene::OnDestroy() { EscapeButtonClickHandler::Unsubscribe(backKey_); }

void ShelfScene::ChooseLayout() {
  const qe::Transform* parent = GetGameObject().GetTransform().Parent();
  const std::string parentName = parent ? parent->GetGameObject().Name() : "";
  if (parentName == kLandscapePhoneLayout) {
    bigBanner = bigBannerIphone;
    SetActive(bigBanner.Get(), true);
    shelfItem = smallAppPrefab;
    return;
  }
  // Under a parent of any other name no banner or card prefab is chosen here, which leaves
  // LoadItems nothing to fill.
  if (parentName != kOtherLayout) return;
  qe::GridLayoutGroup* grid = allGames.Get();
  if (DeviceInfo::IsIpad() || DeviceInfo::IsDeviceLandscape()) {
    shelfItem = smallAppPrefab;
    bigBanner = bigBannerIpad;
    SetActive(bigBannerIpad.Get(), true);
    SetActive(bigBannerIphone.Get(), false);
    // Two columns take 25 + 2 * 507 + 24 = 1063 units across, left padding included; the single
    // upright column below takes 80 + 920 = 1000.
    SetGrid(grid, 2, {507, 210}, {24, 13}, 25);
    return;
  }
  if (qe::Button* close = closeBtn.Get())
    if (auto* rect = close->GetGameObject().GetComponent<qe::RectTransform>()) rect->sizeDelta = rect->sizeDelta * 2.0f;
  shelfItem = bigAppPrefab;
  bigBanner = bigBannerIphone;
  SetActive(bigBannerIphone.Get(), true);
  SetActive(bigBannerIpad.Get(), false);
  SetGrid(grid, 1, {920, 338}, {24, 40}, 80);
}

void ShelfScene::LoadItems() {
  qe::Log("shelfItems.count: " + std::to_string(shelfItems.size()));
  int shown = 0;
  for (const ShelfItemInfoPtr& app : shelfItems) {
    // The first app gets the banner even when it is installed; only later ones are skipped for
    // that. With A and B installed and C not, A is the banner, B is passed over and C becomes a
    // card.
    if (shown != 0 && quillory::platform::MyNativeBindings::CanOpenApplication(app->bundleId)) continue;
    LoadImageAndSetupWithTexture(*app, shown == 0 ? IconType::Banner : IconType::Icon);
    // Counts the app even when its picture was missing, so the next one doesn't move up into the
    // banner.
    ++shown;
  }
}

void ShelfScene::LoadImageAndSetupWithTexture(const ShelfItemInfo& app, IconType type) {
  ++counter;
  const qe::SpriteRef sprite = LoadCachedSprite(type == IconType::Banner ? app.banner : app.icon);
  // Without a picture no card is made, and a banner keeps what it already shows.
  if (!sprite) return;
  if (type == IconType::Banner) {
    if (ShelfItem* banner = bigBanner.Get()) {
      banner->SetItemInfo(sprite, app);
      banner->SetItemType(ItemType::BigBanner);
    }
    return;
  }
  qe::GridLayoutGroup* grid = allGames.Get();
  if (!grid || !shelfItem) return;
  qe::GameObject* card = qe::Instantiate(shelfItem, &grid->GetGameObject().GetTransform());
  if (ShelfItem* item = card ? card->GetComponent<ShelfItem>() : nullptr) {
    item->SetItemInfo(sprite, app);
    item->SetItemType(ItemType::SmallBanner);
  }
}

void ShelfScene::OnCloseButtonPresses() {
  // The button and the back key can both fire before the scene is gone; a second report would move
  // the scores again.
  if (closing_) return;
  closing_ = true;
  if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  if (qe::AudioSource* source = audioSource.Get(); source && clickSound) source->PlayOneShot(clickSound);
  SceneTransition* transition = SceneTransition::_instance();
  if (!transition) return;
  const std::string previous = transition->previouSceneName.empty() ? kFallbackScene : transition->previouSceneName;
  transition->LoadSceneWithTransition(previous, false, 1);
}

}  // namespace StageUtils::Shelf
