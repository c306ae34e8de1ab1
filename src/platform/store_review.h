// The store's side of a rating request: its in-app review flow (asked for, then launched with what
// the ask gave) and the native alert that a store without such a flow uses.
// `engine.System<StoreReview>()`; a phone's build or a test installs its own services with `Install`.
//
// On the desktop there is no store: the review flow is recorded and logged, and the alert is a
// dialog box in a window, or answered by the run's scripted answer when there is none (a modal box
// would stall a headless run's loop).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

// What the store hands back for a review flow it agreed to show.
struct ReviewFlow {
  std::string token;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // Calls `done` with the flow, or with nothing when the store refused or failed.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewFlow& flow) = 0;
};

struct AlertButton {
  std::string label;
  std::function<void()> onPress;
};

struct Alert {
  std::string title;
  std::string message;
  AlertButton positive;
  AlertButton negative;
};

enum class AlertAnswer { Positive, Negative };

class NativeAlert {
 public:
  virtual ~NativeAlert() = default;
  // Shows the alert; the button pressed runs its callback (on the main thread).
  virtual void Show(const Alert& alert) = 0;
};

// The desktop's review flow: every ask succeeds, and the asks and launches are kept and logged.
class RecordedReviewService final : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> done) override;
  void LaunchReviewFlow(const ReviewFlow& flow) override;

  int requests = 0;
  std::vector<std::string> launched;  // the tokens of the flows launched
};

// Answers every alert with `answer` at once and keeps what it showed (headless runs, tests).
class ScriptedAlert final : public NativeAlert {
 public:
  explicit ScriptedAlert(AlertAnswer answer) : answer_(answer) {}
  void Show(const Alert& alert) override;

  std::vector<Alert> shown;

 private:
  AlertAnswer answer_;
};

// A dialog box over the game's window; the window waits for the answer, as a phone's alert would
// keep the game behind it.
class MessageBoxAlert final : public NativeAlert {
 public:
  void Show(const Alert& alert) override;
};

class StoreReview final : public qe::EngineSystem {
 public:
  // The desktop's services, the alert answering "later".
  explicit StoreReview(qe::Engine& engine);

  void Install(std::unique_ptr<ReviewService> reviews) { reviews_ = std::move(reviews); }
  void Install(std::unique_ptr<NativeAlert> alert) { alert_ = std::move(alert); }
  ReviewService& Reviews() { return *reviews_; }
  NativeAlert& Alerts() { return *alert_; }

 private:
  std::unique_ptr<ReviewService> reviews_;
  std::unique_ptr<NativeAlert> alert_;
};

}  // namespace quillory::platform
