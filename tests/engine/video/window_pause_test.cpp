// Minimising the window pauses the application and restoring it resumes it, through the front end's
// own event pump (SDL's "dummy" video driver gives a real window path with no display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dummy_window.h"
#include "engine/scene/engine.h"
#include "engine/video/video_front_end.h"

namespace qe {
namespace {

void PushWindowEvent(Uint8 which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = which;
  SDL_PushEvent(&event);
}

TEST(WindowPauseTest, MinimiseAndRestoreReachTheEngine) {
  Engine engine;
  auto opened = OpenDummyWindow(engine);
  ASSERT_TRUE(opened) << opened.Message();
  const std::unique_ptr<VideoFrontEnd> video = std::move(*opened);
  std::vector<bool> heard;
  engine.onApplicationPause.Add([&](bool paused) { heard.push_back(paused); });

  video->PumpEvents();  // whatever opening the window queued
  heard.clear();
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(video->PumpEvents());
  EXPECT_TRUE(engine.ApplicationPaused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(video->PumpEvents());
  EXPECT_FALSE(engine.ApplicationPaused());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace qe
