/*
 * Fills a card with its pack's title and skeleton, then poses it in each update from its
 * horizontal distance to the centre. Awake finds the child objects that Init and Update use, so it
 * must run before Init.
 */
#include "shell/menu/menu_item_prefab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/localization/localize.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/ui/image.h"
#include "session/pack_helper.h"
#include "shell/scroll/menu_scrollview.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"

namespace QuilloryApp {

namespace {

// Accepts a null parent and returns null for a missing child, so lookups can be chained without
// tests between them.
qe::GameObject* Child(qe::GameObject* parent, const char* name) {
  qe::Transform* found = parent ? parent->GetTransform().Find(name) : nullptr;
  return found ? &found->GetGameObject() : nullptr;
}

}  // namespace

void MenuItemPrefab::Awake() {
  contentHolder = Child(&GetGameObject(), "content");
  titleRotator = Child(contentHolder.Get(), "title-rect");
  titleImage = Child(titleRotator.Get(), "title");
}

void MenuItemPrefab::Init(QuilloryHelpers::Pack chosen) {
  pack = chosen;
  const std::string name = QuilloryHelpers::PackHelper::ToString(chosen);
  if (auto* localize = titleImage ? titleImage->GetComponent<qe::Localize>() : nullptr) {
    // The localization term is built from the pack's name, and Refresh makes the title picture
    // follow the new term.
    localize->term = "title-" + name;
    localize->Refresh();
  }
  qe::GameObject* skeleton = Child(contentHolder.Get(), "skeleton");
  auto* graphic = skeleton ? skeleton->GetComponent<qe::SkeletonGraphic>() : nullptr;
  if (!graphic) return;
  graphic->SetSkeletonData(
      GetEngine().System<qe::SkeletonLibrary>().Get("Skeletons/main-menu/" + name + "/skeleton_SkeletonData"));
  graphic->State().SetAnimation(kIdleTrack, "idle", true);
}

float MenuItemPrefab::Offset(float x, float distance) {
  if (distance <= 0) return 0;
  // Clamped before dividing: with distance 600, x = -300 gives -0.5 and x = 900 gives 1.
  return std::clamp(x, -distance, distance) / distance;
}

void MenuItemPrefab::Update() {
  if (isAnimating) return;
  using StageUtils::ScreenUtils;
  const float width = ScreenUtils::ScreenWidth(1);
  const float height = ScreenUtils::ScreenHeight(1);
  const float x = StageUtils::CustomScrollView::MenuScrollview::WorldPositionOf(GetGameObject()).x;
  // Two ranges, so the title is gone before the card has fully shrunk. With a width of 1000 and a
  // height of 600 they are 680 and 360. At x = 340, m1 is 0.5, so the scale is 0.65 + 0.35 × 0.5 =
  // 0.825 and the tilt -20°; m2 is about 0.94, so the title is turned by about -85° and almost
  // transparent.
  const float m1 = Offset(x, 0.5f * width + 0.3f * height);
  const float m2 = Offset(x, 0.6f * height);
  if (qe::GameObject* content = contentHolder.Get()) {
    StageUtils::CustomGameObjectExtension::GameObjectExtension::SetScale2D(
        *content, kSmallestScale + (1 - kSmallestScale) * (1 - std::abs(m1)));
    content->GetTransform().SetLocalRotation(-kLargestTilt * m1);
  }
  if (qe::GameObject* rotator = titleRotator.Get()) rotator->GetTransform().SetLocalRotation(-kTitleTurn * m2);
  // Only alpha changes, so the picture keeps its colour.
  if (qe::GameObject* title = titleImage.Get())
    if (auto* image = title->GetComponent<qe::Image>()) image->color.a = 1 - std::abs(m2);
}

}  // namespace QuilloryApp
