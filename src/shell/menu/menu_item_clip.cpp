/*
 * Maps a card's pack to its voice clip, and at start stores the card's own clip for the menu's
 * voice player to read.
 */
#include "shell/menu/menu_item_clip.h"

#include "engine/scene/game_object.h"
#include "shell/menu/menu_item_prefab.h"

namespace QuilloryApp {

const qe::AudioClipRef& MenuItemClip::ClipOf(QuilloryHelpers::Pack pack) const {
  using QuilloryHelpers::Pack;
  // Static because the function returns a reference, which must stay valid after the call.
  static const qe::AudioClipRef none;
  switch (pack) {
    case Pack::Arctic:
      return artic;
    case Pack::Asia:
      return asia;
    case Pack::City:
      return city;
    case Pack::Desert:
      return desert;
    case Pack::Jungle:
      return jungle;
    case Pack::Sea:
      return sea;
    case Pack::Space:
      return space;
    case Pack::WildWest:
      return west;
    case Pack::None:
      break;
  }
  return none;
}

void MenuItemClip::Start() {
  // The pack is read just once, so it must be set before Start runs.
  const auto* card = GetGameObject().GetComponent<MenuItemPrefab>();
  if (card && card->GetPack() != QuilloryHelpers::Pack::None) clip = ClipOf(card->GetPack());
}

}  // namespace QuilloryApp
