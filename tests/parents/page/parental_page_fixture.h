// The shipped scene "ParentalPage" on the virtual clock, with stand-in pictures and clips, the
// audio player and the scene transition, the real text tables and languages, the recording device
// services, preferences in a scratch folder, and taps through the real input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/audio_fixture.h"
#include "audio/audio_types.h"
#include "audio/long_lived_audio_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/input/input_system.h"
#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/element_frame.h"
#include "parents/locale/locale_types.h"
#include "parents/page/page_types.h"
#include "platform/recording_device_services.h"
#include "shelf/shelf_types.h"
#include "shell/back/back_key_types.h"
#include "shell/scene_transition.h"
#include "support/frame_stepping.h"
#include "support/stand_in_assets.h"

namespace parents_page_testing {

inline const std::filesystem::path kAssets = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets";

class ParentalPageTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  ParentalPageTest() : FrameStepping(engine) {
    qe::RegisterEngineTypes(registry);
    registry.Register<ParentsPageTypes, LocaleTypes, Zarvino::stage_utils::BackKeyTypes,
                      StageUtils::SoundManager::Audio::AudioTypes, StageUtils::OriginColorToFade,
                      StageUtils::SceneTransition, StageUtils::Shelf::ShelfTypes>();
    documents.AddAssetFolder(kAssets);
    qe::testing::UseStandInAssets(documents);
    engine.SetSceneSource(&documents);
    engine.System<qe::TextTables>().AddFolder(kAssets / "localization");
    engine.System<qe::Localization>().SetLanguages(*qe::ReadLanguageList(kAssets / "localization" / "languages.json"));
    engine.System<qe::AudioSystem>().UseBackend(std::make_unique<qe::SilentAudioBackend>());
    CreateLongLivedAudioServices(engine);
  }

  // Opens the page on a screen of that size and lets it start.
  void Open(int width, int height) {
    engine.Screen().width = width;
    engine.Screen().height = height;
    ASSERT_TRUE(engine.LoadScene("ParentalPage"));
    Frames(2);
  }
  // The object at a path from a root of the scene ("CanvasHorizontalIpad/Menu/ButtonSettings").
  qe::GameObject& At(const std::string& path) {
    qe::GameObject* found = engine.ActiveScene().FindPath(path);
    if (!found) throw std::logic_error("no object " + path);
    return *found;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = At(path).GetComponent<T>();
    if (!component) throw std::logic_error("nothing of that type on " + path);
    return *component;
  }
  // A press and a release at the middle of an interface element, dispatched in the next frame.
  void Tap(const std::string& path) { TapAt(qe::LayoutElement(At(path))->ScreenBounds().Center()); }
  void TapAt(qe::Vec2 point) {
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(point);
    input.InjectPointerUp(point);
    Frames(1);
  }

  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder data;
  qe::testing::ChosenDataFolder chosen{data.Path()};
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  qe::Engine engine;
  quillory::platform::RecordingDeviceServices& device = quillory::platform::RecordingDeviceServices::InstallOn(engine);
};

}  // namespace parents_page_testing
