// One biome's card in the main menu. The card holds "content" (scaled and tilted as a whole), and
// inside it "skeleton" (the biome's animated picture) and "title-rect" (the title's rotator) with
// "title" (the localized title picture). The centred card is upright and full size with its title;
// away from the centre the content shrinks to 0.65 and tilts up to 40°, and the title turns away
// and fades.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "session/pack.h"

namespace QuilloryApp {

class MenuItemPrefab : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"MenuItemPrefab"};
  static void Describe(qe::Fields<MenuItemPrefab>& fields) {
    fields.Field("pack", &MenuItemPrefab::pack).Field("isAnimating", &MenuItemPrefab::isAnimating);
  }

  static constexpr float kSmallestScale = 0.65f;
  static constexpr float kLargestTilt = 40;  // degrees
  static constexpr float kTitleTurn = 90;    // degrees
  static constexpr int kIdleTrack = 1;

  QuilloryHelpers::Pack pack = QuilloryHelpers::Pack::None;
  bool isAnimating = false;  // while true the card keeps its pose
  qe::Weak<qe::GameObject> contentHolder;
  qe::Weak<qe::GameObject> titleImage;
  qe::Weak<qe::GameObject> titleRotator;

  QuilloryHelpers::Pack GetPack() const { return pack; }
  // Shows `pack`: its title term "title-<pack>" and its skeleton
  // "Skeletons/main-menu/<pack>/skeleton_SkeletonData", idling on track 1.
  void Init(QuilloryHelpers::Pack pack);

  // -1 … 1: where a world x lies within ±`distance` of the centre (0 for no distance).
  static float Offset(float x, float distance);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace QuilloryApp
