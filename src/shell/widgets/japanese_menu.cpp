/*
 * Sets the rectangle size once, at start, through the shared size helper; when the image, its
 * sprite name or the device language does not match, the size stays as it was.
 */
#include "shell/widgets/japanese_menu.h"

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "utils/game_object_extension.h"

void JapaneseMenu::Start() {
  const auto* image = GetGameObject().GetComponent<qe::Image>();
  if (!image || !image->sprite || image->sprite->name != kJapaneseTitle) return;
  if (GetEngine().System<qe::Localization>().Device().systemLanguage != "Japanese") return;
  StageUtils::CustomGameObjectExtension::GameObjectExtension::SetSize2D(GetGameObject(), kWidth, kHeight);
}
