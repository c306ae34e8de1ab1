// The store-rating prompt's controller, on the long-lived object "[Rate Us Controller]". Every
// finished game adds a point to the preference "RateUsDialogue_Score", which keeps growing across
// runs until a request for a rating resets it. A request falls due when the main menu opens with 4
// points (15 after the first request) and is made, at most once in three days, by the build's
// store: Google Play's in-app review flow, Amazon's alert that leads to the app's store page, or
// nothing at all (the request still counts).
//
// Rating requests are not for children: a request that falls due in the main menu waits and is
// made the next time a grown-up passes the parental gate into the parents' page.
#pragma once

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace StageUtils {

class RateUs : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"RateUs"};

  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives these keys
  static constexpr const char* RateUsDialoguePreferencesKey_Score = "RateUsDialogue_Score";
  static constexpr const char* RateUsDialoguePreferencesKey_Rated = "RateUsDialogue_Rated";
  static constexpr const char* RateUsDialoguePreferencesKey_LastShownTime =
      "RateUsDialoguePreferencesKey_LastShownTime";
  // NOLINTEND(readability-identifier-naming)

  // Three days, the least time between two requests.
  static constexpr std::int64_t kLeastSecondsBetweenRequests = 259200;
  static constexpr const char* kAmazonStoreAddress = "amzn://apps/android?p=";

  // The first RateUs started; it keeps its object across scene loads.
  static qe::Weak<RateUs> instance;

  // Adds `increment` to the stored points, in the current engine's preferences. Works whether or not
  // a RateUs exists, so a game scene started on its own still counts its finished games.
  static void IncreamentScore(std::int64_t increment);

  // The main menu's check: with at least `firstScore` points (`repeatedScore` once a request was
  // made) a request falls due, to be made at the next gated visit of the parents' page.
  void ShowIfNeeded(std::int64_t firstScore, std::int64_t repeatedScore);
  // A grown-up passed the gate into the parents' page: a request that fell due is made now.
  void GrownUpPassedGate();
  bool RequestDue() const { return requestDue_; }

  // Makes a request unless one was made less than three days ago (either way: a clock set back
  // counts too). `isCounter` false makes the Amazon alert wait a second first.
  void ShowRateUsPopup(bool isCounter);
  void RequestReviewAndroid();

 protected:
  void Start() override;

 private:
  // The stored points; 0 when absent.
  static std::int64_t GetScore();
  static void SetScore(std::int64_t score);
  bool GetRated() const;
  void SetRated(bool rated);
  // The stored time of the last request, 0 when absent; an unreadable one is rewritten as 0.
  std::int64_t LastShownTime();
  qe::Routine RequestReviewAmazon(bool isCounter);

  bool requestDue_ = false;
};

// A component without behaviour, kept for scenes that name it.
class CustomRateUs : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"CustomRateUs"};
};

}  // namespace StageUtils
