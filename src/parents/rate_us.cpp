#include "parents/rate_us.h"

#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace StageUtils {
namespace {

qe::Preferences& Prefs() { return qe::Engine::Current().System<qe::Preferences>(); }

}  // namespace

qe::Weak<RateUs> RateUs::instance;

void RateUs::IncreamentScore(std::int64_t increment) { SetScore(GetScore() + increment); }

void RateUs::Start() {
  if (instance) return;
  instance = this;
  GetEngine().DontDestroyOnLoad(&GetGameObject());
}

std::int64_t RateUs::GetScore() { return Prefs().GetInt(RateUsDialoguePreferencesKey_Score, 0); }

void RateUs::SetScore(std::int64_t score) { Prefs().SetInt(RateUsDialoguePreferencesKey_Score, score); }

}  // namespace StageUtils
