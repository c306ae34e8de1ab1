// One card of a shelf view: the app's picture, title and description, and the action button. The
// button reads "Open" (in the current language) for an installed app and starts it, or "Get now" and
// opens the app's https page. Either action is reported to the catalogue's rotation. After a press
// the button ignores taps for a second, so a double tap acts once.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelf/shelf_item_info.h"

namespace StageUtils::Shelf {

enum class ItemType { BigBanner = 0, SmallBanner = 1 };
qe::EnumDescription<ItemType> DescribeEnum(ItemType);

class ShelfItem : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfItem"};
  static constexpr float kLockSeconds = 1;
  static constexpr const char* kThai = "Thai";

  static void Describe(qe::Fields<ShelfItem>& fields) {
    fields.Field("icon", &ShelfItem::icon)
        .Field("title", &ShelfItem::title)
        .Field("description", &ShelfItem::description)
        .Field("featuredText", &ShelfItem::featuredText)
        .Field("clickSound", &ShelfItem::clickSound)
        .Field("getNowButton", &ShelfItem::getNowButton)
        .Field("usedFontForThai", &ShelfItem::usedFontForThai)
        .Field("usedFontForAll", &ShelfItem::usedFontForAll)
        .Field("itemType", &ShelfItem::itemType);
  }

  std::string url;
  qe::Weak<qe::Image> icon;
  qe::Weak<qe::Text> title;
  qe::Weak<qe::Text> description;
  std::string bundleId;
  qe::Weak<qe::Text> featuredText;
  ShelfItemInfoPtr appInfo;
  qe::Weak<qe::AudioSource> audioSource;
  qe::AudioClipRef clickSound;
  qe::Weak<qe::Button> getNowButton;
  std::string usedFontForThai;
  std::string usedFontForAll;
  bool canOpenApp = false;
  bool canPressButton = true;
  ItemType itemType = ItemType::SmallBanner;

  void SetItemInfo(const qe::SpriteRef& sprite, const ShelfItemInfo& info);
  void SetItemType(ItemType type) { itemType = type; }
  void OnGetNowButtonPressed();
  // The button's label ("Text" below the button).
  qe::Text* ButtonLabel() const;

 protected:
  void Start() override;

 private:
  const std::string& CurrentlyUsedFont() const;
  void EnsureAudioSource();
  qe::Routine LockButton();
};

}  // namespace StageUtils::Shelf
