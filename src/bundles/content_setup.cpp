/*
 * Spreads the start-up configuration over its users: the network state, which is shared by the
 * whole process, and two systems of the given engine.
 */
#include "bundles/content_setup.h"

#include "bundles/content_settings.h"
#include "bundles/internet_manager.h"
#include "engine/core/log.h"
#include "engine/web/web_client.h"

namespace StageUtils {

void PrepareContent(qe::Engine& engine, const ContentConfig& config) {
  InternetManager::SetNetworkType(config.offline ? InternetManager::NetworkTypes::None
                                                 : InternetManager::NetworkTypes::WiFi);
  auto& settings = engine.System<ContentSettings>();
  settings.contentServerUrl = config.contentServerUrl;
  settings.applicationId = config.applicationId;
  settings.buildNumber = config.buildNumber;
  // With an assets folder "data", shipped bundles are found under "data/bundles", while the web
  // client's file root below is "data" itself.
  settings.streamingAssets = config.assetsFolder / "bundles";
  if (config.contentServerUrl.empty()) qe::Log("No content server is set: bundle downloads are off");
  qe::WebClientOptions options;
  options.userAgent = "Quillory/" + config.version;
  options.fileRoot = config.assetsFolder;
  engine.System<qe::WebClient>().Configure(options);
}

}  // namespace StageUtils
