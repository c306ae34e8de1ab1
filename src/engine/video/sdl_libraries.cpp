/*
 * Starts the wanted SDL parts in the constructor and, in the destructor, stops exactly those that
 * did start, in reverse order.
 */
#include "engine/video/sdl_libraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace qe {

SdlLibraries::SdlLibraries(bool withVideo) {
  if (withVideo) {
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video_) status_ = Failure{std::string("SDL video: ") + SDL_GetError()};
  }
  ttf_ = TTF_Init() == 0;
  // An earlier video failure keeps its message; this one is stored only while the status is still
  // good.
  if (!ttf_ && status_) status_ = Failure{std::string("SDL_ttf: ") + TTF_GetError()};
}

SdlLibraries::~SdlLibraries() {
  if (ttf_) TTF_Quit();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace qe
