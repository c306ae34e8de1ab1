/*
 * Steps the bot ahead of each engine frame and looks for the reward before the failure, so a
 * reward wins when both come in one frame.
 */
#include "app/autoplay/autoplay_run.h"

#include "app/autoplay/autoplay_bot.h"

namespace quillory {

AutoplayOutcome RunAutoplay(qe::Engine& engine, int frames, const std::function<void()>& afterFrame) {
  AutoplayBot bot(engine);
  for (int i = 0; i < frames; ++i) {
    bot.Step();
    engine.RunFrame();
    if (afterFrame) afterFrame();
    if (bot.RewardShown()) return {true, engine.Time().time, {}};
    if (!bot.Failure().empty()) return {false, 0, bot.Failure()};
    if (engine.QuitRequested()) break;
  }
  return {};
}

}  // namespace quillory
