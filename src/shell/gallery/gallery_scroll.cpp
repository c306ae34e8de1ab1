/*
 * Builds a page for each pack, hands the pages to the inherited scroll view and opens it on the
 * current pack. The pack's string ties the parts together: it is the page's tag, the key of its
 * background and the value a tap turns back into a pack. Each LateUpdate derives the backgrounds'
 * opacities from the position of the page nearest the centre, which the base class tracks.
 */
#include "shell/gallery/gallery_scroll.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "session/game_manager.h"
#include "session/level_helper.h"
#include "session/pack_helper.h"
#include "shell/scene_transition.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::LevelHelper;
using QuilloryHelpers::Pack;
using QuilloryHelpers::PackHelper;
using StageUtils::ScreenUtils;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::SoundManager::Audio::AudioManager;
using StageUtils::SoundManager::Audio::SoundEffect;

constexpr qe::Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void GalleryScroll::Start() {
  SoundEffect::PlayMusic(AudioManager::audioController.Get(), game_bg_menu, 1);
  // The keys must equal the strings PackHelper gives, since ShowBackground looks them up by page
  // tag. A tag without an entry simply shows no background.
  backgrounds = {{"arctic", bgArctic}, {"asia", bgAsia}, {"city", bgCity},   {"desert", bgDesert},
                 {"jungle", bgJungle}, {"sea", bgSea},   {"space", bgSpace}, {"wild-west", bgWildWest}};
  levels = LevelHelper::GetAllLevels();
  const float a = ScreenUtils::ScreenWidthUI(1, 1080);
  const float b = ScreenUtils::ScreenHeightUI(1.15f, 1080);
  const float height = ScreenUtils::ScreenHeightUI(1, 1080);
  // Halfway between the two measures: with a = 1920 and b = 1242 it is 1242 + 678 * 0.5 = 1581.
  // The phone factor of 1.2 then makes a page 1897.2 wide.
  pageWidth = b + (a - b) * 0.5f;
  const float factor = ScreenUtils::IsTablet() ? kTabletPageFactor : kPhonePageFactor;
  std::vector<qe::GameObject*> made;
  for (Pack pack : PackHelper::GetAllPacks()) {
    qe::GameObject* page = CreatePage(pack);
    if (!page) continue;
    GameObjectExtension::SetSize2D(*page, factor * pageWidth, height);
    page->GetTransform().SetLocalScale({factor, factor, factor});
    pages.emplace_back(page);
    made.push_back(page);
  }
  CreateScrollView(made, 0);
  // PageOf searches `pages`, so this has to come after the loop that fills it, and after the
  // scroll view has received the pages.
  ScrollToItem(PageOf(GameManager::GetCurrentPack()), false, kCentringSpeed);
  SetTouchEnabled(true);
}

qe::GameObject* GalleryScroll::CreatePage(Pack pack) {
  qe::GameObject* page = qe::Instantiate(pagePrefab, &GetTransform());
  if (!page) return nullptr;
  const std::string packName = PackHelper::ToString(pack);
  for (Level level : levels) {
    const std::string levelName = LevelHelper::ToString(level);
    qe::Transform* icon = page->GetTransform().Find(levelName);
    auto* image = icon ? icon->GetGameObject().GetComponent<qe::Image>() : nullptr;
    // A level whose icon is missing from the prefab, or has no image, is skipped; the page is
    // still made.
    if (!image) continue;
    // For pack "sea" the name is "gallery-icon-sea-" plus the level string. If no sprite has that
    // name, the icon keeps the prefab's sprite.
    const std::string spriteName = "gallery-icon-" + packName + "-" + levelName;
    for (const qe::SpriteRef& sprite : iconsForGallery)
      if (sprite && sprite->name == spriteName) image->sprite = sprite;
  }
  page->SetTag(packName);
  return page;
}

qe::GameObject* GalleryScroll::PageOf(Pack pack) const {
  const std::string tag = PackHelper::ToString(pack);
  for (const auto& page : pages)
    if (page && page->CompareTag(tag)) return page.Get();
  return nullptr;
}

std::optional<Level> GalleryScroll::LevelOf(const qe::GameObject* object) const {
  if (!object) return std::nullopt;
  // Icons are recognised by object name alone, so renaming them in the prefab would stop both
  // their sprites and their taps from working.
  for (Level level : levels)
    if (object->Name() == LevelHelper::ToString(level)) return level;
  return std::nullopt;
}

void GalleryScroll::ShowBackground(const std::string& pack, float opacity) {
  auto found = backgrounds.find(pack);
  qe::GameObject* background = found == backgrounds.end() ? nullptr : found->second.Get();
  if (!background) return;
  background->SetActive(true);
  GameObjectExtension::SetSpriteRendererOpacity(*background, opacity, true);
}

void GalleryScroll::LateUpdate() {
  // Replaces the page width from Start: from now on the field holds the screen width over which
  // the fade runs.
  pageWidth = ScreenUtils::ScreenWidth(1);
  qe::GameObject* centred = nearestObjectInCenter.Get();
  if (!centred) return;
  const float x = WorldPositionOf(*centred).x;
  // A page left of the centre is making way for the next one, otherwise for the previous one.
  qe::GameObject* neighbour = x < 0 ? GetNextObjectToCenter() : GetPreviousObjectToCenter();
  // With a width of 10 and x = -2.5, p is 0.75: the centred background gets 0.75 and the
  // neighbour's 0.25. The clamp keeps p between 0 and 1; a single page, or a width of zero, gives
  // full opacity without dividing.
  const float p =
      ChildCount() > 1 && pageWidth > 0 ? 1 - std::abs(std::clamp(x, -pageWidth, pageWidth)) / pageWidth : 1;
  // A neighbour's background that would be fully transparent stays off, so a page at rest shows its
  // own background alone.
  const std::string& shownNeighbour = neighbour && neighbour != centred && p < 1 ? neighbour->Tag() : centred->Tag();
  // Turns off what earlier frames may have left on, so at most the centred background and one
  // neighbour's remain.
  for (auto& [pack, background] : backgrounds)
    if (background && pack != centred->Tag() && pack != shownNeighbour) background->SetActive(false);
  ShowBackground(centred->Tag(), p);
  if (shownNeighbour != centred->Tag()) ShowBackground(shownNeighbour, 1 - p);
}

void GalleryScroll::OnPointerUp(const qe::PointerEventData& eventData) {
  MenuScrollview::OnPointerUp(eventData);
  if (!touchEnabled) return;
  // Read after the base class has handled the release, so any change it makes to the centred page
  // is included. Nothing is stored while touch is disabled.
  if (qe::GameObject* centred = nearestObjectInCenter.Get())
    GetEngine().System<qe::Preferences>().SetString(kBiomKey, centred->Name());
}

void GalleryScroll::OnInnerItemPressed(qe::GameObject* menuItem) {
  if (LevelOf(menuItem)) GameObjectExtension::SetColor(*menuItem, kPressedTint, false);
}

void GalleryScroll::OnInnerItemReleased(qe::GameObject* menuItem) {
  // White removes the tint; a colour the icon had before the press is not restored.
  if (LevelOf(menuItem)) GameObjectExtension::SetColor(*menuItem, qe::Color::White(), false);
}

void GalleryScroll::OnInnerItemClicked(qe::GameObject* menuItem) {
  const std::optional<Level> level = LevelOf(menuItem);
  // The pack comes from the centred page, not from the tapped icon's parent.
  qe::GameObject* page = level ? GetCurrentObjectInCenter() : nullptr;
  if (!page) return;
  // Level and pack must both be set before GameManager is asked for the current scene's name
  // below.
  GameManager::SetCurrentLevel(*level);
  GameManager::SetCurrentPack(PackHelper::FromString(page->Tag()));
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    transition->LoadSceneWithTransition(GameManager::GetCurrentSceneName(), false, 1);
  SoundEffect::PlaySound(AudioManager::audioController.Get(), soundClick, 1, false);
}

}  // namespace QuilloryApp
