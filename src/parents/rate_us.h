// The store-rating prompt's controller, on the long-lived object "[Rate Us Controller]". This half
// keeps the score: every finished game adds a point to the preference "RateUsDialogue_Score", which
// keeps growing across runs until a request for a rating resets it.
#pragma once

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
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

  // The first RateUs started; it keeps its object across scene loads.
  static qe::Weak<RateUs> instance;

  // Adds `increment` to the stored points, in the current engine's preferences. Works whether or not
  // a RateUs exists, so a game scene started on its own still counts its finished games.
  static void IncreamentScore(std::int64_t increment);

 protected:
  void Start() override;

 private:
  // The stored points; 0 when absent.
  static std::int64_t GetScore();
  static void SetScore(std::int64_t score);
};

}  // namespace StageUtils
