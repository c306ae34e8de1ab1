/*
 * Fills the app's settings from two JSON files, the one shipped with the assets and then the
 * user's, so the later file overrides the earlier key by key. Each key is looked up in a table of
 * readers that check the value's type and store it. A file is applied whole or not at all: its
 * values go into a copy that replaces the settings only when nothing was refused. A refused file
 * costs one log line, and loading goes on with the settings as they were.
 */
#include "platform/settings_file.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/durable_file.h"

namespace quillory::platform {
namespace {

using Json = nlohmann::json;

// The most that is read of a settings file: 65536 bytes.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr std::string_view kFileScheme = "file://";

qe::Failure Refused(const std::string& why) { return qe::Failure{why}; }

// Names match exactly, case included, so "Android" is refused.
std::optional<StoreFlavour> FlavourNamed(const std::string& name) {
  if (name == "none") return StoreFlavour::None;
  if (name == "android") return StoreFlavour::Android;
  if (name == "amazon") return StoreFlavour::Amazon;
  return std::nullopt;
}

// "file://shelf/" → "file:///…/assets/shelf/"; any other address as it is.
std::string Resolved(const std::string& address, const std::filesystem::path& assetsFolder) {
  if (!address.starts_with(kFileScheme)) return address;
  const std::string path = address.substr(kFileScheme.size());
  if (path.starts_with('/')) return address;
  // With the assets in /game/assets, "shelf/../shelf/" becomes "/game/assets/shelf/". The
  // normalising works on the text alone, so the folder needn't exist and symbolic links aren't
  // followed.
  std::string resolved = (std::filesystem::absolute(assetsFolder) / path).lexically_normal().generic_string();
  // An address that names a folder by its final slash keeps that slash whatever the normalising
  // does.
  if (path.ends_with('/') && !resolved.ends_with('/')) resolved += '/';
  return std::string(kFileScheme) + resolved;
}

// Reads one member into its field; the refusal's reason otherwise.
using Reader = std::function<std::optional<std::string>(const Json&, AppSettings&)>;

// Makes a reader for one text field. The member pointer is captured rather than a settings object,
// so the same reader serves whichever settings it is called with.
Reader Text(std::string AppSettings::*field) {
  return [field](const Json& value, AppSettings& settings) -> std::optional<std::string> {
    if (!value.is_string()) return "is not a text";
    settings.*field = value.get<std::string>();
    return std::nullopt;
  };
}

// The complete list of keys a file may hold; a new setting needs its entry here or files that name
// it are refused. Built once, on the first call.
const std::map<std::string, Reader, std::less<>>& Readers() {
  static const std::map<std::string, Reader, std::less<>> readers = {
      {"makerWebsite", Text(&AppSettings::makerWebsite)},
      {"supportMailbox", Text(&AppSettings::supportMailbox)},
      {"feedbackMailbox", Text(&AppSettings::feedbackMailbox)},
      {"applicationId", Text(&AppSettings::applicationId)},
      {"shelfServiceUrl", Text(&AppSettings::shelfServiceUrl)},
      {"contentServerUrl", Text(&AppSettings::contentServerUrl)},
      {"storeFlavour",
       [](const Json& value, AppSettings& settings) -> std::optional<std::string> {
         // A value that isn't a text becomes nullopt here, so it gets the same refusal as an
         // unknown name.
         const auto flavour = value.is_string() ? FlavourNamed(value.get<std::string>()) : std::nullopt;
         if (!flavour) return "is not \"none\", \"android\" or \"amazon\"";
         settings.storeFlavour = *flavour;
         return std::nullopt;
       }},
      {"installedApps",
       [](const Json& value, AppSettings& settings) -> std::optional<std::string> {
         if (!value.is_array()) return "is not a list of texts";
         // Collected aside so that the field changes only once each entry has proved to be a text.
         // The list then replaces the earlier one instead of adding to it, and an empty list
         // clears it.
         std::vector<std::string> apps;
         for (const Json& app : value) {
           if (!app.is_string()) return "is not a list of texts";
           apps.push_back(app.get<std::string>());
         }
         settings.installedApps = std::move(apps);
         return std::nullopt;
       }},
  };
  return readers;
}

void LogEmptyAddresses(const AppSettings& settings) {
  const std::pair<const std::string*, const char*> addresses[] = {
      {&settings.makerWebsite, "makerWebsite is empty: the privacy and terms links are off"},
      {&FeedbackMailboxOf(settings), "the feedback mailbox is empty: the feedback mail is off"},
      {&settings.shelfServiceUrl, "shelfServiceUrl is empty: the cross-promotion shelf is off"},
      {&settings.contentServerUrl, "contentServerUrl is empty: bundle downloads are off"},
  };
  for (const auto& [address, line] : addresses)
    if (address->empty()) qe::Log(std::string("Settings: ") + line);
}

void ApplyFile(const std::filesystem::path& file, const std::filesystem::path& assetsFolder, AppSettings& settings) {
  const auto text = qe::ReadWholeFile(file, kMaxSettingsBytes);
  // A file that can't be read and one whose content is refused end in the same status, so both are
  // reported by the single log line below.
  const qe::Status applied =
      text ? ApplySettingsText(*text, assetsFolder, settings) : qe::Status(Refused(text.Message()));
  if (!applied) qe::Log("Settings: " + file.string() + " is not used: " + applied.Message());
}

}  // namespace

qe::Status ApplySettingsText(std::string_view text, const std::filesystem::path& assetsFolder, AppSettings& settings) {
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) return Refused("not valid JSON");
  if (!document.is_object()) return Refused("not a JSON object");
  // Starting from the current values is what lets a file name only the keys it changes; a refusal
  // further down returns with `settings` untouched.
  AppSettings read = settings;
  for (const auto& [key, value] : document.items()) {
    const auto reader = Readers().find(key);
    // An unknown key refuses the whole file, so a misspelt name shows up in the log instead of
    // being ignored.
    if (reader == Readers().end()) return Refused("there is no setting \"" + key + "\"");
    // The reader's reason completes the sentence that the key starts: "installedApps" is not a
    // list of texts.
    if (const auto why = reader->second(value, read)) return Refused("\"" + key + "\" " + *why);
  }
  // Done after the loop, on whatever the two addresses now hold, so a relative address already in
  // the settings is resolved even when this file doesn't name it.
  read.shelfServiceUrl = Resolved(read.shelfServiceUrl, assetsFolder);
  read.contentServerUrl = Resolved(read.contentServerUrl, assetsFolder);
  settings = std::move(read);
  return qe::Done{};
}

void LoadSettings(AppSettings& settings, const std::filesystem::path& assetsFolder,
                  const std::filesystem::path& userFile) {
  // Has to come before the user's file, since the later one wins.
  ApplyFile(assetsFolder / "config" / "settings.json", assetsFolder, settings);
  std::error_code error;
  // The user's file is optional: a missing one is passed over without a log line, and so is one
  // whose existence can't be determined.
  if (std::filesystem::exists(userFile, error)) ApplyFile(userFile, assetsFolder, settings);
  // Comes last so that an address the user's file supplies isn't reported as empty.
  LogEmptyAddresses(settings);
}

}  // namespace quillory::platform
