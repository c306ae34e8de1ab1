#include "platform/store_review.h"

#include <SDL.h>

#include <array>

#include "engine/core/log.h"

namespace quillory::platform {
namespace {

void Press(const AlertButton& button) {
  if (button.onPress) button.onPress();
}

}  // namespace

// The counter goes up before the token is built, so the first ask yields "desktop-review-1".
// `done` has already run when this returns.
void RecordedReviewService::RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> done) {
  ++requests;
  qe::Log("Store review: a review flow was asked for (there is no store on this desktop)");
  done(ReviewFlow{"desktop-review-" + std::to_string(requests)});
}

void RecordedReviewService::LaunchReviewFlow(const ReviewFlow& flow) {
  launched.push_back(flow.token);
  qe::Log("Store review: the review flow " + flow.token + " was launched");
}

void ScriptedAlert::Show(const Alert& alert) {
  // Recorded before the callback runs, so a callback that looks at `shown` finds this alert there.
  // `pressed` refers to the argument, not the stored copy, so a nested `Show` that grows the
  // vector doesn't disturb it.
  shown.push_back(alert);
  const AlertButton& pressed = answer_ == AlertAnswer::Positive ? alert.positive : alert.negative;
  qe::Log("Alert: '" + alert.title + "' answered '" + pressed.label + "'");
  Press(pressed);
}

void MessageBoxAlert::Show(const Alert& alert) {
  enum : int { NegativeButton, PositiveButton };
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, NegativeButton, alert.negative.label.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, PositiveButton, alert.positive.label.c_str()},
  }};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               SDL_GetKeyboardFocus(),
                               alert.title.c_str(),
                               alert.message.c_str(),
                               static_cast<int>(buttons.size()),
                               buttons.data(),
                               nullptr};
  // Any id other than `PositiveButton` counts as the negative answer; if the dialog can't be
  // shown, neither callback runs.
  int pressed = NegativeButton;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    qe::Log(std::string("Alert: the dialog couldn't be shown: ") + SDL_GetError());
    return;
  }
  Press(pressed == PositiveButton ? alert.positive : alert.negative);
}

StoreReview::StoreReview(qe::Engine& /*engine*/)
    : reviews_(std::make_unique<RecordedReviewService>()),
      alert_(std::make_unique<ScriptedAlert>(AlertAnswer::Negative)) {}

}  // namespace quillory::platform
