/*
 * Works in two phases, told apart by whether `answer_` is set. At first each step reads the gate
 * afresh and waits for its keys to hold still; then the stored keys are tapped one by one, with no
 * second reading of the sum.
 */
#include "app/script/gate_passing.h"

#include "app/script/object_path.h"
#include "app/script/parental_gate_reader.h"

namespace quillory {
namespace {

constexpr double kShowLimitSeconds = 5;  // the gate opens in 0.7 s
constexpr int kStillFrames = 10;
constexpr int kFramesBetweenTaps = 12;

}  // namespace

GatePassing::GatePassing(qe::Engine& engine)
    : engine_(engine), giveUpAt_(engine.Time().unscaledTime + kShowLimitSeconds), stillness_(kStillFrames) {}

Progress GatePassing::Step(TouchPlayer& finger, std::string& failure) {
  if (!answer_) {
    auto gate = ReadShownGate(engine_);
    if (gate && GateIsStill(gate->keys)) {
      answer_.emplace();
      // Held weakly because the taps spread over many frames, in which a key may be destroyed;
      // `Get` then gives null and the step fails.
      for (qe::GameObject* key : gate->KeysOfSum()) answer_->emplace_back(key);
      return Progress::Running;
    }
    // Empty means the gate was read but its keys did not hold still, which picks the wording of
    // the failure below.
    lastSeen_ = gate ? std::string() : gate.Message();
    if (engine_.Time().unscaledTime < giveUpAt_) return Progress::Running;
    failure = "no parental gate stood still on the screen within 5 s; " +
              (lastSeen_.empty() ? std::string("it kept moving or was off the screen") : lastSeen_);
    return Progress::Failed;
  }
  if (finger.Playing()) return Progress::Running;
  if (pause_ > 0) {
    --pause_;
    return Progress::Running;
  }
  if (answer_->empty()) return Progress::Done;
  qe::GameObject* key = answer_->front().Get();
  const auto point = key ? TouchPointOf(engine_, *key) : std::nullopt;
  if (!point) {
    failure = "a key of the parental gate went away while its answer was typed";
    return Progress::Failed;
  }
  finger.Play(TapTouches(*point));
  answer_->erase(answer_->begin());
  pause_ = kFramesBetweenTaps;
  return Progress::Running;
}

bool GatePassing::GateIsStill(const std::vector<qe::GameObject*>& keys) {
  std::vector<qe::Vec2> points;
  for (qe::GameObject* key : keys) {
    const auto point = OnScreenTouchPointOf(engine_, *key);
    if (!point) {
      // One key off the screen starts the count of still frames again.
      stillness_.Reset();
      return false;
    }
    points.push_back(*point);
  }
  return stillness_.Still(points);
}

}  // namespace quillory
