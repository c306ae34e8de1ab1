/*
 * Keeps one process-wide network state in an atomic, so that reads and writes from different
 * threads don't race.
 */
#include "bundles/internet_manager.h"

#include <atomic>

namespace StageUtils {
namespace {

// Starts as WiFi, so the network counts as reachable until SetNetworkType says otherwise.
std::atomic<InternetManager::NetworkTypes> reachable{InternetManager::NetworkTypes::WiFi};

}  // namespace

bool InternetManager::IsInternetWorking() { return NetworkType() != NetworkTypes::None; }

InternetManager::NetworkTypes InternetManager::NetworkType() { return reachable.load(); }

void InternetManager::SetNetworkType(NetworkTypes type) { reachable.store(type); }

}  // namespace StageUtils
