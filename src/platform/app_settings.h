// The game's settings: the addresses and identities a build is made with. The shipped file
// (assets/config/settings.json) is read first, then the data folder's settings.json overrides it key
// by key. `engine.System<quillory::platform::AppSettings>()`, filled before the first scene.
//
// An empty address switches its feature off: no privacy or terms links without `makerWebsite`, no
// feedback mail without the mailbox, no cross-promotion shelf without `shelfServiceUrl`, no bundle
// downloads without `contentServerUrl`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

// The store a build is made for (JSON "none", "android", "amazon").
enum class StoreFlavour { None, Android, Amazon };

struct AppSettings final : qe::EngineSystem {
  AppSettings() = default;
  explicit AppSettings(qe::Engine&) {}

  std::string makerWebsite;     // "https://…/", the base of the parents' page links
  std::string supportMailbox;   // the feedback mail's mailbox of every build but the Amazon store's
  std::string feedbackMailbox;  // the feedback mail's mailbox of a build for the Amazon store
  std::string applicationId = "com.zarvino.quillory";
  StoreFlavour storeFlavour = StoreFlavour::None;
  std::string shelfServiceUrl;             // the cross-promotion catalogue's service
  std::string contentServerUrl;            // the content bundles' server
  std::vector<std::string> installedApps;  // application ids the desktop treats as installed
};

// The mailbox the feedback mail goes to in a build for this store.
const std::string& FeedbackMailboxOf(const AppSettings& settings);

}  // namespace quillory::platform
