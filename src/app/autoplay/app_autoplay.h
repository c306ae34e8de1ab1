// The autoplay of the whole app path, from the start-up scene: the intro plays to its end; in
// "MainMenu" the bot taps the centred card; in "Gallery" the centred page's icon of the first level
// (SortColors); each game is played to its reward by the AutoplayBot and the reward's next button is
// tapped; the run ends when "MainMenu" comes back with the next pack's card centred. Every touch is a pointer
// event at an object's touch point, as the test scripts make them: the shell is never called.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/stillness.h"
#include "app/autoplay/touch_gesture.h"
#include "engine/scene/engine.h"

namespace quillory {

// How the app path ended: the exit code and the line that tells it.
struct AppAutoplayEnd {
  int exitCode = 0;  // 0: back in the main menu with the next pack; 3: a scene that is not there, or stuck
  std::string message;
  bool sceneMissing = false;  // the path led to a scene this build doesn't have (a game not made yet)
};

class AppAutoplay {
 public:
  explicit AppAutoplay(qe::Engine& engine) : engine_(engine) {}

  // Call once before each engine frame; the end once the run is over.
  std::optional<AppAutoplayEnd> Step();
  int GamesPlayed() const { return games_; }

 private:
  // A new scene came: what the bot knew of the old one goes.
  void EnterScene(const std::string& name);
  // Taps `object` once it stood still on the screen for a while, again every few seconds while the scene stays.
  void TapWhenStill(qe::GameObject* object);
  // In the main menu after the games: the end, once its centred card stands still.
  std::optional<AppAutoplayEnd> BackInTheMenu();
  // The card or page at the centre of the scene's paging scroll view, or null.
  qe::GameObject* CentredItem() const;
  // The centred page's icon of the first level: its sprite is "gallery-icon-PACK-sort-colors".
  qe::GameObject* FirstGameIcon() const;
  qe::GameObject* RewardNextButton() const;
  // Where the reward's next button leads, read before it is tapped: the session's next level in the
  // same pack, or the main menu after the last level.
  static std::string SceneAfterThisGame();
  // The scene the path goes to next, when it is not there, ends the run: the main menu after the
  // intro, the gallery after the menu, the session's scene after a tap in the gallery, and after a
  // reward's next button the scene the session moves on to.
  std::optional<AppAutoplayEnd> CheckNextScene() const;

  qe::Engine& engine_;
  std::optional<AutoplayBot> bot_;  // of the current scene
  TouchPlayer finger_;
  Stillness stillness_{10};
  std::string scene_;
  std::string menuCardBefore_;  // the card tapped in the main menu
  double nextTapAt_ = 0;
  bool tapped_ = false;
  int games_ = 0;
  bool rewarded_ = false;  // the current game showed its reward
  std::string afterReward_;
};

// Runs at most `frames` frames with the app autoplay, and none after the frame in which the game quit
// (exit 0); `afterFrame` (when given) is called after each of them. Running out of frames is exit 3.
AppAutoplayEnd RunAppAutoplay(qe::Engine& engine, int frames, const std::function<void()>& afterFrame = {});

}  // namespace quillory
