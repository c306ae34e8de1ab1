/*
 * Runs the start-up scene in two steps: Awake secures the audio player and the language, then
 * Start sets up the device, begins the intro, makes the services and hands over to StartGame. From
 * there callbacks on the skeleton drive the intro: its events play sounds and its completion calls
 * OnEndSkeleton. Leave ends it, and a flag lets only the first call through.
 */
#include "shell/startup/initial_settings.h"

#include <filesystem>

#include "audio/audio_manager.h"
#include "audio/long_lived_audio_services.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/device_settings.h"
#include "engine/scene/engine.h"
#include "parents/locale/chosen_language.h"
#include "parents/notifications/notification_controller.h"
#include "parents/rate_us.h"
#include "shelf/shelf_data.h"
#include "shell/scene_transition.h"
#include "shell/startup/notification_interval.h"
#include "utils/sound_effect.h"

namespace StageUtils {
namespace {

using SoundManager::Audio::AudioManager;
using SoundManager::Audio::SoundEffect;

constexpr float kTransitionSeconds = 1;
constexpr const char* kSkeletonName = "Intro";

}  // namespace

void InitialSettings::Awake() {
  // The engine collects no usage statistics, so there is nothing to switch off here. The audio
  // player is made once per process: a second one would cut off what the first plays and leave the
  // background music holding a player that is gone.
  if (!AudioManager::audioController) GetGameObject().AddComponent<AudioManager>();
  // Done in Awake so that the language is set before Start runs, where a variant's StartGame may
  // still correct it.
  TakeDeviceLanguage();
}

// The first rule that fits decides: a stored choice of "German" beats a device that reports
// "Finnish", and without a choice the device's "Finnish" is taken as it is.
void InitialSettings::TakeDeviceLanguage() {
  auto& localization = GetEngine().System<qe::Localization>();
  const qe::DeviceLanguage& device = localization.Device();
  qe::Log("device language: " + device.threeLetterIsoName + ", " + device.systemLanguage);
  if (const std::optional<std::string> chosen = ChosenLanguage(GetEngine()))  // a grown-up's pick wins
    localization.SetCurrentLanguage(*chosen);
  else if (device.systemLanguage == "SerboCroatian")
    localization.SetCurrentLanguage("Croatian");
  else if (!device.systemLanguage.empty() && device.systemLanguage != "Unknown")  // empty: nothing reported
    localization.SetCurrentLanguage(device.systemLanguage);
}

void InitialSettings::Start() {
  EnableMultiTouches(false);
  SetFPS(kFrameRate);
  // SetAnimation plays the music through this reference, so it is taken before that routine is
  // started.
  audioController = AudioManager::audioController;
  qe::StartRoutine(*this, SetAnimation());
  ApplyOrientation();
  CreateServices();
  // Comes last, so a variant's own work begins after the device set-up and the creation of the
  // services.
  StartGame();
}

void InitialSettings::EnableMultiTouches(bool enabled) {
  GetEngine().System<qe::DeviceSettings>().multiTouchEnabled = enabled;
}

void InitialSettings::SetFPS(int fps) { GetEngine().System<qe::DeviceSettings>().targetFrameRate = fps; }

// Empty entries are skipped, and of several clips with the same name the first wins.
qe::AudioClipRef InitialSettings::PlayFromList(std::string_view fileName, const std::vector<qe::AudioClipRef>& list) {
  for (const qe::AudioClipRef& clip : list)
    if (clip && clip->Name() == fileName) return clip;
  return nullptr;
}

qe::Routine InitialSettings::SetAnimation() {
  qe::GameObject* object = GetEngine().CreateObject(kSkeletonName);
  object->GetTransform().SetPosition({0, 0, 0});
  auto* intro = object->AddComponent<qe::SkeletonAnimation>();
  intro->SetSkeletonData(skeletonDataAsset);
  skeleton = intro;
  // The skeleton sits on an object of its own, which can outlive this controller, so the callbacks
  // check a weak reference instead of holding `this`.
  const qe::Weak<InitialSettings> self(this);
  // Added before the animation is set, so that even an event at its very first moment finds a
  // listener.
  intro->State().onEvent.Add([self](qe::TrackEntry& entry, const qe::AnimationEvent& e) {
    if (InitialSettings* settings = self.Get()) settings->OnUserDefinedEvent(entry, e);
  });
  if (qe::TrackEntry* entry = intro->State().SetAnimation(kIntroTrack, kIntroAnimation, false))
    entry->onComplete.Add([self](qe::TrackEntry& done) {
      if (InitialSettings* settings = self.Get()) settings->OnEndSkeleton(done);
    });
  else
    Leave();  // without its animation the intro would never end
  SoundEffect::PlaySound(audioController.Get(), PlayFromList(kMusicClip, audioFiles), 1, false);
  // Nothing follows this wait, but a co_await is what makes the function a coroutine.
  co_await qe::NextFrame();
}

void InitialSettings::OnUserDefinedEvent(qe::TrackEntry& /*trackEntry*/, const qe::AnimationEvent& e) {
  if (e.name != kSoundEvent) return;
  // Drops any folders and the last extension only: "sfx/pop.wav" gives "pop", while "pop.low.wav"
  // gives "pop.low".
  const std::string clipName = std::filesystem::path(e.value).stem().string();
  // A sound event that names no clip of the list is passed over in silence.
  if (qe::AudioClipRef clip = PlayFromList(clipName, audioFiles))
    SoundEffect::PlaySound(audioController.Get(), clip, 1, false);
}

void InitialSettings::OnEndSkeleton(qe::TrackEntry& /*trackEntry*/) { Leave(); }

void InitialSettings::Leave() {
  if (leaving_) return;
  // Set before the change starts, so a call made while it runs returns above: after a skip, the
  // animation's own end starts no second change.
  leaving_ = true;
  if (SceneTransition* transition = SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(sceneToLoad, kTransitionSeconds));
}

void InitialSettings::ApplyOrientation() {
  qe::AllowedOrientations& allowed = GetEngine().System<qe::DeviceSettings>().allowedOrientations;
  // One flag drives all three settings: Landscape gives true, true, false and Portrait gives
  // false, false, true.
  const bool landscape = orientation == Orientation::Landscape;
  allowed.landscapeLeft = landscape;
  allowed.landscapeRight = landscape;
  allowed.portraitUpsideDown = !landscape;
}

// The services in the order the later scenes expect them.
void InitialSettings::CreateServices() {
  qe::Engine& engine = GetEngine();
  CreateSceneTransitionService(engine);
  engine.CreateObject(Shelf::ShelfData::kObjectName)->AddComponent<Shelf::ShelfData>();
  CreateNotificationService();
  CreateBackgroundMusicService(engine);
  engine.CreateObject(kRateUsName)->AddComponent<RateUs>();
}

// The reminders' controller, once per run, its two delays from the interval fields (a malformed one
// keeps its timer's default).
void InitialSettings::CreateNotificationService() {
  qe::Engine& engine = GetEngine();
  // The lookup goes by object name, so a controller that is already there keeps its timers and no
  // second one is made.
  if (engine.Find(kNotificationControllerName)) return;
  auto& controller = *engine.CreateObject(kNotificationControllerName)->AddComponent<NotificationController>();
  // `field` serves only to name the faulty entry in the log; the timer changes only when the text
  // gives a delay.
  const auto apply = [](NotificationController::TimerStruct& timer, const std::string& text, std::string_view field) {
    if (const std::optional<std::chrono::seconds> span = ReadNotificationInterval(text, field))
      timer = NotificationController::TimerStruct::FromSpan(*span);
  };
  apply(controller.firstNotificationTimer, firstNotificationInterval, "firstNotificationInterval");
  apply(controller.repeatNotificationTimer, repeatNotificationInterval, "repeatNotificationInterval");
}

}  // namespace StageUtils
