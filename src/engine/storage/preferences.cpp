/*
 * Keeps the preferences in a map in memory and rewrites the whole file when they have changed.
 * Setters go through Store, which like the delete methods ends in MarkChanged; Write is then
 * reached from the Cleanup phase, the pause event, Save or the destructor. Two flags steer this:
 * pending_ asks for one attempt at the next Cleanup, while unsaved_ stays set until a write
 * succeeds.
 */
#include "engine/storage/preferences.h"

#include <bit>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/utf8.h"

namespace qe {
namespace {

// Same type and same value; floats compare by their bits, so 0 and -0, or two NaNs, differ.
bool Identical(const PreferenceValue& a, const PreferenceValue& b) {
  // Int 1 and float 1 count as different, so a change of type is stored. The get<float> on b below
  // also relies on this test.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

// The other constructor has already loaded the file. The listener captures this, so the destructor
// has to remove it, and the engine must still be alive then.
Preferences::Preferences(Engine& engine) : Preferences(DataFolder()) {
  engine_ = &engine;
  pauseListener_ = engine.onApplicationPause.Add([this](bool paused) {
    // Tests unsaved_ rather than pending_, so a pause also retries a write that failed earlier.
    if (paused && unsaved_) Write();
  });
}

// file_ is built from folder_, not from the moved-from parameter, so folder_ must stay declared
// before it.
Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
  Load();
}

Preferences::~Preferences() {
  if (engine_) engine_->onApplicationPause.Remove(pauseListener_);
  if (unsaved_) Write();
}

void Preferences::Load() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    Log("Preferences: couldn't create the folder " + folder_.string() + ": " + error.message());
    return;
  }
  // symlink_status doesn't follow links, so a dangling link counts as present and ends in SetAside
  // instead of passing for a first run.
  if (std::filesystem::symlink_status(file_, error).type() == std::filesystem::file_type::not_found) return;
  const auto contents = ReadWholeFile(file_, kMaxFileBytes);
  if (!contents) return SetAside("it couldn't be read: " + contents.Message());
  auto values = ParsePreferences(*contents);
  if (!values) return SetAside("it is corrupt: " + values.Message());
  // Loading doesn't call MarkChanged, so merely opening a store doesn't rewrite its file.
  values_ = std::move(*values);
}

void Preferences::SetAside(const std::string& reason) {
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  std::error_code error;
  // An earlier copy goes first, even if it is a folder, which a file can't be renamed over. The
  // rename then resets error, so its outcome alone decides the message.
  std::filesystem::remove_all(aside, error);
  std::filesystem::rename(file_, aside, error);
  const std::string kept =
      error ? "couldn't move it aside (" + error.message() + ")" : "kept it aside as " + aside.filename().string();
  Log("Preferences: " + file_.string() + " was not loaded, " + reason + "; " + kept +
      " and started with empty preferences");
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  // Null stands for a missing key as well as for a value of another type, which is how the getters
  // come to their fallback in both cases.
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
  Store(key, PreferenceValue(std::in_place_type<std::int64_t>, value));
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value ? *value : fallback;
}

void Preferences::SetFloat(std::string_view key, float value) {
  Store(key, PreferenceValue(std::in_place_type<float>, value));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  if (!IsValidUtf8(value)) {
    Log("Preferences: the text for " + std::string(key) + " is not valid UTF-8 and was not stored");
    return;
  }
  // A string is built from a string_view only explicitly, so the alternative is named and built in
  // place.
  Store(key, PreferenceValue(std::in_place_type<std::string>, value));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting an absent key is no change and causes no write.
  if (it == values_.end()) return;
  values_.erase(it);
  MarkChanged();
}

void Preferences::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  MarkChanged();
}

void Preferences::Store(std::string_view key, PreferenceValue value) {
  // Serialising such a key would throw during a write, so it is refused here, on the path the
  // setters share.
  if (!IsValidUtf8(key)) {
    Log("Preferences: a key that is not valid UTF-8 was not stored");
    return;
  }
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (!Identical(it->second, value)) {
    it->second = std::move(value);
  } else {
    // An identical value leaves both flags alone, so setting the same preference every frame costs
    // no writes.
    return;
  }
  MarkChanged();
}

void Preferences::MarkChanged() {
  pending_ = true;
  unsaved_ = true;
}

bool Preferences::Save() { return !unsaved_ || Write(); }

void Preferences::RunPhase(FramePhase phase) {
  if (phase == FramePhase::Cleanup && pending_) Write();
}

bool Preferences::Write() {
  // Cleared before the attempt, so a failing disk isn't tried again every frame; unsaved_ still
  // remembers that the file is behind.
  pending_ = false;
  if (crashed_) return false;
  std::string error;
  std::error_code folderError;
  std::filesystem::create_directories(folder_, folderError);
  if (folderError) {
    error = "couldn't create the folder " + folder_.string() + ": " + folderError.message();
  } else {
    const auto goOn = [this](WriteStep step) {
      // Without a simulated crash crashAfter_ is empty and equals no step, so the write runs to
      // its end.
      crashed_ = crashAfter_ == step;
      return !crashed_;
    };
    const Status written = WriteFileAtomically(file_, SerializePreferences(values_), goOn);
    if (written) {
      unsaved_ = false;
      ++writeCount_;
      lastWriteError_.clear();
      return true;
    }
    // unsaved_ stays set here, but later calls leave at the crashed_ test above, even the one from
    // the destructor.
    if (crashed_) return false;
    error = written.Message();
  }
  // A success clears lastWriteError_, so the same failure is logged again if it returns after a
  // good write.
  if (error != lastWriteError_)
    Log("Preferences: couldn't save " + file_.string() + " (" + error + "); the values stay in memory");
  lastWriteError_ = std::move(error);
  return false;
}

}  // namespace qe
