// Whether the network is reachable, and how. On the desktop it is reachable (as a local network)
// unless the binary was started with --offline or the settings switch content off; tests switch it
// at any moment with SetNetworkType.
#pragma once

#include <cstdint>

namespace StageUtils {

class InternetManager {
 public:
  enum class NetworkTypes : std::int32_t { None = 0, Mobile = 1, WiFi = 2 };

  // True when the network is reachable through the carrier or a local network.
  static bool IsInternetWorking();
  static NetworkTypes NetworkType();
  static void SetNetworkType(NetworkTypes type);
};

}  // namespace StageUtils
