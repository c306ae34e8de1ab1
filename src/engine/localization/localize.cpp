/*
 * Awake subscribes to the language change and OnDestroy unsubscribes, using the service pointer
 * and listener id that Awake stored. In between, each notice runs Refresh, which picks the sprite
 * anew.
 */
#include "engine/localization/localize.h"

#include "engine/localization/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace qe {

void Localize::Awake() {
  localization_ = &GetEngine().System<Localization>();
  listener_ = localization_->onLanguageChanged.Add([this] { Refresh(); });
  Refresh();
}

// The listener captures this, so it must not outlive the component.
void Localize::OnDestroy() { localization_->onLanguageChanged.Remove(listener_); }

void Localize::Refresh() {
  auto* image = GetGameObject().GetComponent<Image>();
  if (!image || term.empty()) return;
  auto& sprites = GetEngine().System<SpriteLibrary>();
  const std::string translated = term + "(" + GetEngine().System<Localization>().CurrentLanguageCode() + ")";
  image->sprite = sprites.Get(sprites.Has(translated) ? translated : term);
}

}  // namespace qe
