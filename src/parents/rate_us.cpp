/*
 * Keeps the points and the time of the last request in the preferences and turns a due request
 * into the prompt of the build's store. ShowIfNeeded only raises a flag in memory;
 * GrownUpPassedGate consumes it and calls ShowRateUsPopup, which checks the interval, records the
 * request and then branches on the store flavour. The preferences are reached through the current
 * engine, so the static score functions need no instance.
 */
#include "parents/rate_us.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "parents/locale/rate_us_localization.h"
#include "platform/app_settings.h"
#include "platform/store_review.h"
#include "platform/url_opener.h"
#include "platform/wall_clock.h"

namespace StageUtils {
namespace {

qe::Preferences& Prefs() { return qe::Engine::Current().System<qe::Preferences>(); }

// The whole text must be one decimal number: "12x", " 12", an empty text and a value too big for
// 64 bits all give nullopt.
std::optional<std::int64_t> ParseSeconds(const std::string& text) {
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

}  // namespace

qe::Weak<RateUs> RateUs::instance;

void RateUs::IncreamentScore(std::int64_t increment) { SetScore(GetScore() + increment); }

void RateUs::Start() {
  // While `instance` is set, another RateUs neither replaces it nor keeps its own object across
  // scene loads.
  if (instance) return;
  instance = this;
  GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void RateUs::ShowIfNeeded(std::int64_t firstScore, std::int64_t repeatedScore) {
  const std::int64_t threshold = GetRated() ? repeatedScore : firstScore;
  // The flag is raised here but not lowered when the score is too small. It isn't stored; the
  // score is, so after a restart the next check can raise it again.
  if (GetScore() >= threshold) requestDue_ = true;
}

void RateUs::GrownUpPassedGate() {
  if (!requestDue_) return;
  // Cleared before the call, so a request turned down by the time limit is dropped until
  // ShowIfNeeded raises the flag again; the score is untouched in that case.
  requestDue_ = false;
  ShowRateUsPopup(true);
}

void RateUs::ShowRateUsPopup(bool isCounter) {
  const auto now =
      static_cast<std::int64_t>(std::floor(GetEngine().System<quillory::platform::WallClock>().UnixSeconds()));
  const std::int64_t last = LastShownTime();
  // A difference of 259199 seconds is refused, 259200 passes. A missing time reads as 0, so with a
  // present-day clock the first request passes.
  if (std::abs(now - last) < kLeastSecondsBetweenRequests) {
    qe::Log("Short time Show Popup not shown");
    return;
  }
  // Recorded before the store is asked and whatever comes of it: a review flow that isn't granted,
  // or a build without a store, still starts a new wait, empties the score and switches
  // ShowIfNeeded to `repeatedScore`.
  Prefs().SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
  SetRated(true);
  SetScore(0);
  qe::Log("Show Popup");
  switch (GetEngine().System<quillory::platform::AppSettings>().storeFlavour) {
    case quillory::platform::StoreFlavour::Android:
      RequestReviewAndroid();
      break;
    case quillory::platform::StoreFlavour::Amazon:
      qe::StartRoutine(*this, RequestReviewAmazon(isCounter));
      break;
    case quillory::platform::StoreFlavour::None:
      break;
  }
}

void RateUs::RequestReviewAndroid() {
  quillory::platform::ReviewService& reviews = GetEngine().System<quillory::platform::StoreReview>().Reviews();
  // The flow has to be obtained before it can be launched, hence the callback; without a flow
  // nothing is launched. `reviews` is captured by reference and must outlive the callback.
  reviews.RequestReviewFlow([&reviews](std::optional<quillory::platform::ReviewFlow> flow) {
    if (flow) reviews.LaunchReviewFlow(*flow);
  });
}

qe::Routine RateUs::RequestReviewAmazon(bool isCounter) {
  if (!isCounter) co_await qe::Seconds(1);
  qe::Engine& engine = GetEngine();
  const std::string storePage = kAmazonStoreAddress + engine.System<quillory::platform::AppSettings>().applicationId;
  // The button's action can run after this coroutine has ended, so it holds its own copy of
  // `storePage`; the engine is captured by reference and must still exist then.
  engine.System<quillory::platform::StoreReview>().Alerts().Show({
      RateUsLocalization::GetDefaultLanguageRateUsTitle(),
      RateUsLocalization::GetDefaultLanguageRateUsDescription(),
      {RateUsLocalization::GetDefaultLanguageRateUsNow(),
       [&engine, storePage] { quillory::platform::OpenUrlChecked(engine, storePage); }},
      {RateUsLocalization::GetDefaultLanguageRateUsLater(), {}},
  });
}

std::int64_t RateUs::GetScore() { return Prefs().GetInt(RateUsDialoguePreferencesKey_Score, 0); }

void RateUs::SetScore(std::int64_t score) { Prefs().SetInt(RateUsDialoguePreferencesKey_Score, score); }

// True once a request was recorded, whether or not a rating was given.
bool RateUs::GetRated() const { return Prefs().GetInt(RateUsDialoguePreferencesKey_Rated, 0) == 1; }

void RateUs::SetRated(bool rated) { Prefs().SetInt(RateUsDialoguePreferencesKey_Rated, rated ? 1 : 0); }

std::int64_t RateUs::LastShownTime() {
  if (!Prefs().HasKey(RateUsDialoguePreferencesKey_LastShownTime)) return 0;
  if (const auto seconds = ParseSeconds(Prefs().GetString(RateUsDialoguePreferencesKey_LastShownTime))) return *seconds;
  qe::Log("RateUs: the time of the last request couldn't be read; it counts as 0");
  // With "0" stored, the next call parses it normally and doesn't log again.
  Prefs().SetString(RateUsDialoguePreferencesKey_LastShownTime, "0");
  return 0;
}

}  // namespace StageUtils
