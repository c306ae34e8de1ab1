/*
 * Opens a web address on a press, from one of three sources: a single field, a field picked by
 * store flavour, or the caller's argument. The first two hook up their own button in Start and do
 * nothing when the address is empty; the third passes its argument straight on.
 */
#include "parents/page/open_url.h"

#include "engine/scene/engine.h"
#include "parents/page/page_click.h"
#include "platform/app_settings.h"
#include "platform/url_opener.h"

namespace {

void Open(qe::Engine& engine, std::string_view url) {
  if (!url.empty()) quillory::platform::OpenUrlChecked(engine, url);
}

}  // namespace

void OpenURL::Start() { quillory::parents::CallOnOwnClick(*this, &OpenURL::OnUrlButtonPressed); }

void OpenURL::OnUrlButtonPressed() { Open(GetEngine(), url); }

void OpenUrlByPlatform::Start() { quillory::parents::CallOnOwnClick(*this, &OpenUrlByPlatform::OnUrlButtonPressed); }

const std::string& OpenUrlByPlatform::UrlForPlatform() const {
  using quillory::platform::StoreFlavour;
  // A build with no store flavour leaves the switch and takes the iOS address.
  switch (GetEngine().System<quillory::platform::AppSettings>().storeFlavour) {
    case StoreFlavour::Amazon:
      return urlAmazon;
    case StoreFlavour::Android:
      return urlAndroid;
    case StoreFlavour::None:
      break;
  }
  return urlIOS;
}

void OpenUrlByPlatform::OnUrlButtonPressed() { Open(GetEngine(), UrlForPlatform()); }

namespace StageUtils {

void OpenUrl::OnUrlButtonPressed(std::string_view url) { quillory::platform::OpenUrlChecked(GetEngine(), url); }

}  // namespace StageUtils
