// Saved values: loaded when made, written on every change, with a change event.
#include "audio/savable_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "audio/stored_value.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils::SoundManager::Audio {
namespace {

// Checks how a SavableValue and the preferences behind it stay in step. Making a value reads its
// entry, or writes the default when the entry is absent or unusable; each SetValue after that
// writes the entry and raises OnChanged. The tests plant entries directly in the preferences, make
// or change a value, and compare the entry with what EncodeStoredValue gives. Every test gets its
// own temporary folder, so no entry carries over.
constexpr const char* kKey = "SoundManager.Audio.AudioController.soundVolume";

class SavableValueTest : public ::testing::Test {
 protected:
  // Declared before the preferences, which are built from its path and must be gone before the
  // folder is removed.
  qe::testing::TempFolder folder;
  qe::Preferences prefs{folder.Path()};
};

TEST_F(SavableValueTest, AFreshKeyGetsTheDefaultWrittenAtOnce) {
  SavableValue<float> volume(prefs, kKey, 1.0f);
  EXPECT_EQ(volume.Value(), 1.0f);
  EXPECT_EQ(prefs.GetString(kKey), EncodeStoredValue(1.0f));
  // The entry is in memory already; it has to be saved before a second Preferences can read it
  // from the folder.
  prefs.Save();
  EXPECT_EQ(qe::Preferences(folder.Path()).GetString(kKey), EncodeStoredValue(1.0f));
}

TEST_F(SavableValueTest, LoadsTheStoredValueAndKeepsTheDefaultAsPrevious) {
  prefs.SetString(kKey, EncodeStoredValue(0.25f));
  SavableValue<float> volume(prefs, kKey, 1.0f);
  EXPECT_EQ(volume.Value(), 0.25f);
  // The loaded 0.25 becomes the value, while the previous value is the default 1 and not a copy of
  // what was loaded.
  EXPECT_EQ(volume.PrevValue(), 1.0f);
}

TEST_F(SavableValueTest, EveryWriteStoresAndRaisesTheEventEvenWhenTheValueIsTheSame) {
  SavableValue<bool> enabled(prefs, "flag", true);
  int changes = 0;
  enabled.OnChanged.Add([&] { ++changes; });
  // Planted behind the value's back: if writing the same value were skipped, this text would still
  // be there afterwards.
  prefs.SetString("flag", "overwritten only by a write");

  enabled.SetValue(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(prefs.GetString("flag"), EncodeStoredValue(true));
  EXPECT_TRUE(enabled.PrevValue());

  enabled.SetValue(false);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(prefs.GetString("flag"), EncodeStoredValue(false));
  // The previous value is the one held just before the latest write: true after true to true, and
  // again true after true to false.
  EXPECT_TRUE(enabled.PrevValue());
  EXPECT_FALSE(enabled.Value());
}

TEST_F(SavableValueTest, AnUnreadableEntryKeepsTheDefaultAndIsRewritten) {
  // The last text is a well-formed record, but of a float, so the type has to be checked as well
  // as the form.
  for (const std::string& stored : {std::string("garbage"), std::string(), EncodeStoredValue(0.5f)}) {
    prefs.SetString("flag", stored);
    // Must exist before the value is made, because the message is logged during loading. A new
    // capture each round keeps an earlier message from satisfying the check.
    qe::LogCapture log;
    SavableValue<bool> enabled(prefs, "flag", true);
    EXPECT_TRUE(enabled.Value()) << stored;
    EXPECT_EQ(prefs.GetString("flag"), EncodeStoredValue(true)) << stored;
    EXPECT_TRUE(log.Contains("Saved value 'flag' is not readable")) << stored;
  }
  prefs.SetInt("flag", 0);  // an entry of another type
  SavableValue<bool> enabled(prefs, "flag", true);
  EXPECT_EQ(prefs.GetString("flag"), EncodeStoredValue(true));
}

TEST_F(SavableValueTest, AStoredVolumeThatIsNotFiniteKeepsTheDefaultAndIsRewritten) {
  // These encode to proper float records, so they must be refused for the number they hold and not
  // for their form.
  for (const float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()}) {
    prefs.SetString(kKey, EncodeStoredValue(stored));
    qe::LogCapture log;
    SavableValue<float> volume(prefs, kKey, 1.0f);
    EXPECT_EQ(volume.Value(), 1.0f) << stored;
    EXPECT_EQ(prefs.GetString(kKey), EncodeStoredValue(1.0f)) << stored;
    EXPECT_TRUE(log.Contains("is not readable")) << stored;
  }
}

TEST_F(SavableValueTest, AnEmptyKeyIsRefused) {
  // Caught by hand so that the message can be compared too. FAIL leaves the test, so the check
  // after the handler runs only when the key was refused.
  try {
    SavableValue<bool> value(prefs, "", true);
    FAIL() << "an empty key was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "empty playerPrefsPath in savebleValue");
  }
  // The refusal has to come before the default is written.
  EXPECT_FALSE(prefs.HasKey(""));
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio
