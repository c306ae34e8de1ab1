// One request as the worker thread sees it: where it goes, where the body goes, and how far it got.
// The worker owns everything but the atomics and `done`/`response`, which it publishes under the
// client's lock for the main thread to take.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/web/web_client.h"
#include "engine/web/web_request.h"

namespace qe {

struct WebClient::Job {
  WebRequestPtr request;
  std::string address;
  std::filesystem::path destination;  // empty: into memory
  std::filesystem::path temporary;    // "<destination>.part" while the body arrives
  DownloadCheck check;
  WebClientOptions options;

  std::atomic<std::uint64_t> received = 0;
  std::atomic<std::uint64_t> expected = 0;  // 0 while unknown

  // Published under the client's lock.
  bool done = false;
  WebResponse response;

  // The worker's own.
  std::FILE* file = nullptr;
  bool tooLarge = false;
  bool writeFailed = false;
};

}  // namespace qe
