// The voice that names a card's biome: one clip per pack set on the card, of which the card's own
// pack is chosen when the card starts. A card of no biome has none.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "session/pack.h"

namespace QuilloryApp {

class MenuItemClip : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"MenuItemClip"};
  static void Describe(qe::Fields<MenuItemClip>& fields) {
    fields.Field("space", &MenuItemClip::space)
        .Field("sea", &MenuItemClip::sea)
        .Field("desert", &MenuItemClip::desert)
        .Field("artic", &MenuItemClip::artic)
        .Field("jungle", &MenuItemClip::jungle)
        .Field("city", &MenuItemClip::city)
        .Field("west", &MenuItemClip::west)
        .Field("asia", &MenuItemClip::asia);
  }

  qe::AudioClipRef clip;
  qe::AudioClipRef space, sea, desert, artic, jungle, city, west, asia;

  const qe::AudioClipRef& Clip() const { return clip; }
  // The clip set for `pack`; null for a pack that is no biome.
  const qe::AudioClipRef& ClipOf(QuilloryHelpers::Pack pack) const;

 protected:
  void Start() override;
};

}  // namespace QuilloryApp
