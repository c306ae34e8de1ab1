// What the binary hands the engine before the first scene: the game's languages and text tables
// (GameServices), and the device, clock and session of the command line (PreparePlatform).
#include "app/platform_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "platform/wall_clock.h"
#include "session/game_manager.h"
#include "session/session_guard.h"

namespace quillory {
namespace {

// The session guard is declared first, so it is built before the engine and services and destroyed
// after them. Changes that the tests make to the static session, such as the current pack, fall
// within its lifetime.
class PlatformSetupTest : public ::testing::Test {
 protected:
  QuilloryHelpers::testing::SessionGuard session;
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

TEST_F(PlatformSetupTest, TheGamesLanguagesAndTablesAreThereBeforeAnyScene) {
  auto& localization = engine.System<qe::Localization>();
  EXPECT_EQ(localization.Languages().size(), 43u);
  EXPECT_EQ(localization.CodeOf("Portuguese-Brazil"), "pt-BR");
  auto& tables = engine.System<qe::TextTables>();
  EXPECT_EQ(tables.Text("quit-game-title"), "Do you want to leave the app?");
  // The same key is read again after the switch, so tables have to follow the current language at
  // each lookup.
  localization.SetCurrentLanguage("Japanese");
  EXPECT_EQ(tables.Text("quit-game-title"), "アプリをやめる？");
}

TEST_F(PlatformSetupTest, TheCommandLineSetsTheDeviceTheClockAndThePack) {
  Options options;
  options.headless = true;
  // Written with an underscore on purpose; the device must report the hyphenated form, and the
  // language name derived from it.
  options.language = "pt_BR";
  options.now = platform::IsoTime{1000, 3600};
  options.pack = QuilloryHelpers::Pack::Desert;
  PreparePlatform(engine, options);

  const qe::DeviceLanguage& device = engine.System<qe::Localization>().Device();
  EXPECT_EQ(device.cultureCode, "pt-BR");
  EXPECT_EQ(device.systemLanguage, "Portuguese-Brazil");
  // Only the device's language has been recorded so far, so the game's own language is still the
  // default.
  EXPECT_EQ(engine.System<qe::Localization>().CurrentLanguage(), "English");  // the start-up scene decides
  auto& clock = engine.System<platform::WallClock>();
  EXPECT_TRUE(clock.IsVirtual());
  EXPECT_DOUBLE_EQ(clock.UnixSeconds(), 1000);
  EXPECT_EQ(clock.LocalOffsetSeconds(), 3600);
  EXPECT_EQ(QuilloryHelpers::GameManager::GetCurrentPack(), QuilloryHelpers::Pack::Desert);
}

// The same engine is prepared twice, so the second call must replace the clock set by the first.
// Giving a time is enough to make the clock virtual, even without the headless option.
TEST_F(PlatformSetupTest, AWindowReadsTheMachinesClockUnlessTheTimeIsGiven) {
  Options windowed;
  PreparePlatform(engine, windowed);
  EXPECT_FALSE(engine.System<platform::WallClock>().IsVirtual());
  windowed.now = platform::IsoTime{1000, 0};
  PreparePlatform(engine, windowed);
  EXPECT_TRUE(engine.System<platform::WallClock>().IsVirtual());
}

}  // namespace
}  // namespace quillory
