// The catalogue's metadata address: the service's base + the store + "/metadata." + language + ".json".
#pragma once

#include <string>
#include <string_view>

#include "platform/app_settings.h"

namespace StageUtils::Shelf {

// The language as the service names it: "zh-CN" → "zh-hans", "zh-TW" and "zh" → "zh-hant", a code
// containing "fr" → "fr", "nl" → "nl", "he" or "iw" → "iw"; any other code as it is.
std::string ServiceLanguage(std::string_view code);

// "android" for an Android store build, "amazon" for the Amazon store's, "ios" for every other.
std::string_view StoreSegment(quillory::platform::StoreFlavour flavour);

// `base` ends in "/" (one is added when it doesn't).
std::string MetadataAddress(std::string_view base, quillory::platform::StoreFlavour flavour, std::string_view code);

}  // namespace StageUtils::Shelf
