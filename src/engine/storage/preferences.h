// Key-value preferences (int, float, text) kept durably in "prefs.json" of a data folder.
//
// The game uses the one store of its engine, opened on DataFolder() at first use:
//
//     auto& prefs = engine.System<Preferences>();
//     prefs.SetFloat("music_volume", 0.8f);      // on the disk by the end of this frame
//
// Tools and tests without an engine open a store on a folder of their own and call Save():
//
//     Preferences prefs(folder);
//     prefs.SetInt("rating_score", 3);
//     prefs.Save();
//
// Every value keeps its type; reading a key with another type's getter returns the fallback, and
// setting a key with another type replaces the value and its type. Keys and texts are any valid
// UTF-8, the empty text included; a key or text that is not valid UTF-8 is logged and not stored.
//
// Durability: in an engine, the changes of a frame are written once, in the Cleanup phase of that
// frame; changes made between frames go with the next frame, or at once when the application is
// paused. Save() writes at once. A write goes to "prefs.json.tmp", is synced, renamed over
// "prefs.json" and the folder synced, so a crash leaves the old or the new complete file.
// A failed write is logged once and the values stay in memory; the next change, Save() or the
// store's destruction tries again. An unreadable or corrupt file is logged, kept aside as
// "prefs.json.corrupt" and the store starts empty. Nothing here is fatal. Main thread only; one
// store per folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/system.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/preference_file.h"

namespace qe {

class Preferences : public EngineSystem {
 public:
  static constexpr const char* kFileName = "prefs.json";
  // A store larger than this is not the game's: it is set aside unread.
  static constexpr std::size_t kMaxFileBytes = 4 << 20;

  // The engine's store, on DataFolder(); its changes are written at the end of each frame.
  explicit Preferences(Engine& engine);
  // A store on `folder` (created when missing), written by Save().
  explicit Preferences(std::filesystem::path folder);
  // Writes what is not saved yet.
  ~Preferences() override;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  void SetInt(std::string_view key, std::int64_t value);
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes now if anything is not saved yet. True when the disk holds every value.
  bool Save();

  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& File() const { return file_; }
  // Completed writes of the file since the store was opened.
  int WriteCount() const { return writeCount_; }

  // For tests: the next write stops after `step`, as if the power went then, and from then on the
  // store writes nothing more (like the process that died).
  void SimulateCrashAfter(WriteStep step) { crashAfter_ = step; }

  void RunPhase(FramePhase phase) override;

 private:
  void Load();
  void SetAside(const std::string& reason);
  void Store(std::string_view key, PreferenceValue value);
  void MarkChanged();
  bool Write();
  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  PreferenceMap values_;
  bool pending_ = false;  // changed since the last write attempt
  bool unsaved_ = false;  // the disk lacks some change
  int writeCount_ = 0;
  std::string lastWriteError_;  // the failure last logged, so a repeated one is logged once
  std::optional<WriteStep> crashAfter_;
  bool crashed_ = false;

  Engine* engine_ = nullptr;
  Event<bool>::Id pauseListener_ = 0;
};

}  // namespace qe
