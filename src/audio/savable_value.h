// A setting that lives in the preferences under a fixed key: it loads itself when made, writes
// itself on every change and raises OnChanged.
//
//     SavableValue<bool> soundEnabled(prefs, "SoundManager.Audio.AudioController.soundEnabled", true);
//     soundEnabled.SetValue(false);   // stored at once (on the disk by the end of the frame)
//
// The preference holds the stored form of stored_value.h. Made on a key with no entry, the value
// writes its default at once. A stored text that is not the stored form of a T (damaged, or of
// another type), or the form of a float that is not finite (no setting is NaN or infinite), is
// logged, and the value keeps its default and writes it over the entry. The store
// must outlive the value. T is bool or float.
#pragma once

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "audio/stored_value.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace StageUtils::SoundManager::Audio {

template <class T>
class SavableValue {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float>, "saved values are bool or float");

 public:
  // Throws std::invalid_argument for an empty key.
  SavableValue(qe::Preferences& preferences, std::string playerPrefsPath, T defaultValue)
      : preferences_(preferences),
        playerPrefsPath(std::move(playerPrefsPath)),
        value(defaultValue),
        prevValue(defaultValue) {
    if (this->playerPrefsPath.empty()) throw std::invalid_argument("empty playerPrefsPath in savebleValue");
    Load();
  }
  SavableValue(const SavableValue&) = delete;
  SavableValue& operator=(const SavableValue&) = delete;

  const T& Value() const { return value; }
  // Stores `newValue` and raises OnChanged, also when it equals the current value.
  void SetValue(T newValue) {
    prevValue = value;
    value = newValue;
    Save();
    OnChanged.Invoke();
  }
  // The value before the last SetValue (the default until the first).
  const T& PrevValue() const { return prevValue; }
  const std::string& GetKey() const { return playerPrefsPath; }

  qe::Event<> OnChanged;

 private:
  void Load() {
    if (!preferences_.HasKey(playerPrefsPath)) {
      Save();
      return;
    }
    if (const auto stored = Decode(preferences_.GetString(playerPrefsPath))) {
      value = *stored;
      return;
    }
    qe::Log("Saved value '" + playerPrefsPath + "' is not readable; it is reset to its default");
    Save();
  }
  void Save() { preferences_.SetString(playerPrefsPath, EncodeStoredValue(value)); }
  static std::optional<T> Decode(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
      return DecodeStoredBool(text);
    } else {
      const auto stored = DecodeStoredFloat(text);
      if (stored && !std::isfinite(*stored)) return std::nullopt;
      return stored;
    }
  }

  qe::Preferences& preferences_;
  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives these members
  std::string playerPrefsPath;
  T value;
  T prevValue;
  // NOLINTEND(readability-identifier-naming)
};

}  // namespace StageUtils::SoundManager::Audio
