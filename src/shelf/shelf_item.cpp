/*
 * Takes a card from filling to press. SetItemInfo copies the app's id and address, fits the texts
 * into their boxes and settles in canOpenApp whether the button opens or fetches; the press
 * handler acts on that stored answer, so label and action agree. A press then starts LockButton,
 * which holds back further presses through canPressButton and the button's image. Fonts are set in
 * two places: title and description in Start, the featured text and the button's label in
 * SetItemInfo.
 */
#include "shelf/shelf_item.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "parents/locale/shelf_locals.h"
#include "platform/my_native_bindings.h"
#include "platform/url_opener.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_text_fit.h"

namespace StageUtils::Shelf {

using quillory::platform::MyNativeBindings;

namespace {

constexpr float kLineHeight = 1.3f;  // of the font size

// Puts `content` on the text broken into as many lines as its box holds.
void SetFitted(qe::Text* text, std::string_view content) {
  if (!text) return;
  const auto* box = text->GetGameObject().GetComponent<qe::RectTransform>();
  // Without a box there is no width to break against, so the text goes in whole.
  if (!box) {
    text->text = std::string(content);
    return;
  }
  // Whole lines only, and at least one: a box 100 high with font size 20 gives 100 / 26 = 3.8, so
  // 3 lines, while a box 10 high still gets 1.
  const int lines = std::max(1, static_cast<int>(box->sizeDelta.y / (text->fontSize * kLineHeight)));
  text->text = FitText(content, box->sizeDelta.x, text->fontSize, lines);
}

}  // namespace

qe::EnumDescription<ItemType> DescribeEnum(ItemType) {
  return {"ItemType", {{"BigBanner", ItemType::BigBanner}, {"SmallBanner", ItemType::SmallBanner}}};
}

void ShelfItem::Start() {
  for (qe::Text* text : {title.Get(), description.Get()})
    if (text) text->font = CurrentlyUsedFont();
  EnsureAudioSource();
}

// Does nothing once a source is held, so both Start and a press may call it, and a press doesn't
// depend on Start having run.
void ShelfItem::EnsureAudioSource() {
  if (audioSource) return;
  audioSource = GetGameObject().GetComponent<qe::AudioSource>();
  if (!audioSource) audioSource = GetGameObject().AddComponent<qe::AudioSource>();
}

const std::string& ShelfItem::CurrentlyUsedFont() const {
  return GetEngine().System<qe::Localization>().CurrentLanguage() == kThai ? usedFontForThai : usedFontForAll;
}

qe::Text* ShelfItem::ButtonLabel() const {
  qe::Button* button = getNowButton.Get();
  if (!button) return nullptr;
  // Looks at direct children only and stops at the first one named "Text".
  for (qe::Transform* child : button->GetGameObject().GetTransform().Children())
    if (child->GetGameObject().Name() == "Text") return child->GetGameObject().GetComponent<qe::Text>();
  return nullptr;
}

void ShelfItem::SetItemInfo(const qe::SpriteRef& sprite, const ShelfItemInfo& info) {
  bundleId = info.bundleId;
  url = info.url;
  if (qe::Image* image = icon.Get()) image->sprite = sprite;
  SetFitted(title.Get(), info.title);
  SetFitted(description.Get(), info.description);
  const std::string& font = CurrentlyUsedFont();
  if (qe::Text* featured = featuredText.Get()) {
    featured->font = font;
    featured->text = ShelfLocals::GetDefaultLanguageFeatured();
  }
  qe::Log("ITEM FONT CHANGED TO: " + font);
  qe::Text* label = ButtonLabel();
  if (label) label->font = font;
  canOpenApp = MyNativeBindings::CanOpenApplication(bundleId);
  if (label) label->text = canOpenApp ? ShelfLocals::GetDefaultLanguageOpen() : ShelfLocals::GetDefaultLanguageGetNow();
  qe::Log(std::string("CanOpenApplication with bundle ") + (canOpenApp ? "IS installed: " : "IS NOT installed: ") +
          bundleId);
  // Adds a listener and leaves earlier ones in place, so a card is to be filled once.
  if (qe::Button* button = getNowButton.Get())
    button->onClick.Add([self = qe::Weak<ShelfItem>(this)] {
      if (ShelfItem* item = self.Get()) item->OnGetNowButtonPressed();
    });
}

void ShelfItem::OnGetNowButtonPressed() {
  qe::Log("OnGetNowButtonPressed()");
  if (!canPressButton) return;
  EnsureAudioSource();
  if (qe::AudioSource* source = audioSource.Get(); source && clickSound) source->PlayOneShot(clickSound);
  qe::StartRoutine(*this, LockButton());
  if (canOpenApp) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    if (!MyNativeBindings::StartApplication(bundleId)) qe::Log("No launcher for " + bundleId);
  } else if (!url.empty()) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    // The desktop's stand-in for the store: the app's own page, and only over https.
    if (url.starts_with("https://"))
      quillory::platform::OpenUrlChecked(GetEngine(), url);
    else
      qe::Log("Not an https page: " + url.substr(0, 64));
  }
}

qe::Routine ShelfItem::LockButton() {
  canPressButton = false;
  qe::Button* button = getNowButton.Get();
  // Held weakly because the image may be gone when the wait ends. A button without an image is
  // locked by canPressButton alone.
  const qe::Weak<qe::Image> image = button ? button->GetGameObject().GetComponent<qe::Image>() : nullptr;
  if (image) image->raycastTarget = false;
  co_await qe::Seconds(kLockSeconds);
  if (image) image->raycastTarget = true;
  canPressButton = true;
}

}  // namespace StageUtils::Shelf
