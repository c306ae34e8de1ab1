// An engine with its web client, a loopback server over a small content folder, and a way to wait
// for requests in real time while the engine runs its frames.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/web/web_client.h"
#include "support/loopback_server.h"

namespace qe::testing {

class WebFixture : public ::testing::Test {
 protected:
  WebFixture() : server(MakeSite(folder_)) {}

  std::filesystem::path Folder() const { return folder_.Path(); }
  void WriteSiteFile(const std::string& name, const std::string& contents) {
    std::filesystem::create_directories((Folder() / "site" / name).parent_path());
    WriteFile(Folder() / "site" / name, contents);
  }
  // Runs frames until the request is done, for at most `limit` of real time; the frames it took.
  int Await(const WebRequestPtr& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int frames = 0;
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
      engine.RunFrame();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }
  WebClient& Client() { return engine.System<WebClient>(); }

 private:
  static std::filesystem::path MakeSite(const TempFolder& folder) {
    std::filesystem::create_directories(folder / "site");
    return folder / "site";
  }

  TempFolder folder_;

 protected:
  Engine engine;
  LoopbackServer server;
};

}  // namespace qe::testing
