/*
 * Turns the service's two JSON documents into checked structures, reporting trouble as failures
 * instead of exceptions. The metadata is all or nothing: one bad field refuses it. The content
 * document is read entry by entry, so a bad app is noted in `skipped` and the others are kept.
 * Small readers fetch one typed field each, and ParseApp and ParseShelfMetadata add the name and
 * address checks that must pass before a value is used as a file name, key or address.
 */
#include "shelf/shelf_documents.h"

#include <nlohmann/json.hpp>

#include "shelf/shelf_names.h"

namespace StageUtils::Shelf {
namespace {

using Json = nlohmann::json;

// Malformed text gives a discarded value instead of an exception. That value is not an object, so
// the is_object tests of the callers catch broken JSON and a wrong top-level type alike.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

// The string under `key`; a failure when it is missing or not a string.
qe::Result<std::string> RequiredString(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return qe::Failure{std::string("\"") + key + "\" is not a text"};
  return found->get<std::string>();
}

// The string under `key`, "" when it is missing; a failure when it is there with another type.
qe::Result<std::string> OptionalString(const Json& object, const char* key) {
  const auto found = object.find(key);
  // An explicit null is treated like a missing key.
  if (found == object.end() || found->is_null()) return std::string();
  if (!found->is_string()) return qe::Failure{std::string("\"") + key + "\" is not a text"};
  return found->get<std::string>();
}

// A missing or null number is 0. 7 is accepted, 7.5 and "7" are refused, and both ends of the
// range are allowed.
qe::Result<int> OptionalInt(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return 0;
  if (!found->is_number_integer()) return qe::Failure{std::string("\"") + key + "\" is not a whole number"};
  const auto value = found->get<std::int64_t>();
  // Tested on the 64-bit value, before the cast to int could cut it short.
  if (value < -1000000 || value > 1000000) return qe::Failure{std::string("\"") + key + "\" is out of range"};
  return static_cast<int>(value);
}

// One element of another type refuses the whole list, so a caller never gets part of it. A missing
// list is an empty one.
qe::Result<std::vector<std::string>> OptionalStrings(const Json& object, const char* key) {
  const auto found = object.find(key);
  std::vector<std::string> values;
  if (found == object.end() || found->is_null()) return values;
  if (!found->is_array()) return qe::Failure{std::string("\"") + key + "\" is not a list"};
  for (const Json& value : *found) {
    if (!value.is_string()) return qe::Failure{std::string("\"") + key + "\" holds something that is not a text"};
    values.push_back(value.get<std::string>());
  }
  return values;
}

// Builds one catalogue entry, or fails with a message that ParseShelfContent puts into `skipped`.
// The first bad field ends the reading, and the half-filled item is dropped with its pointer.
qe::Result<ShelfItemInfoPtr> ParseApp(const Json& app) {
  if (!app.is_object()) return qe::Failure{"an app entry is not an object"};
  auto item = std::make_shared<ShelfItemInfo>();
  // Pairs each optional key with the member it fills, so a further text needs only a further row
  // here.
  const std::pair<const char*, std::string*> texts[] = {{"title", &item->title},
                                                        {"description", &item->description},
                                                        {"featured_title", &item->featured_title},
                                                        {"featured_description", &item->featured_description},
                                                        {"url", &item->url}};
  // Read before the other fields because their failure messages begin with the id.
  auto id = RequiredString(app, "bundleId");
  if (!id) return qe::Failure{id.Message()};
  // The id becomes a dictionary key and the start of the icon's file name, so its form is checked
  // first. The message quotes at most 64 characters to keep the log line short.
  if (!IsPackageName(*id)) return qe::Failure{"\"" + id->substr(0, 64) + "\" is not an application id"};
  item->bundleId = *id;
  for (const auto& [key, field] : texts) {
    auto text = OptionalString(app, key);
    if (!text) return qe::Failure{item->bundleId + ": " + text.Message()};
    *field = std::move(*text);
  }
  // Unlike the texts above, both pictures are required. Their names serve as file names in the
  // cache and as the end of the download address, so only plain image names pass.
  for (auto [key, field] : {std::pair{"icon", &item->icon}, std::pair{"banner", &item->banner}}) {
    auto name = RequiredString(app, key);
    if (!name) return qe::Failure{item->bundleId + ": " + name.Message()};
    if (!IsPlainImageName(*name)) return qe::Failure{item->bundleId + ": \"" + key + "\" is not a plain image name"};
    *field = std::move(*name);
  }
  for (auto [key, field] :
       {std::pair{"serverDefinedScore", &item->serverDefinedScore}, std::pair{"score", &item->score}}) {
    auto number = OptionalInt(app, key);
    if (!number) return qe::Failure{item->bundleId + ": " + number.Message()};
    *field = *number;
  }
  auto countries = OptionalStrings(app, "countries");
  if (!countries) return qe::Failure{item->bundleId + ": " + countries.Message()};
  item->countries = std::move(*countries);
  return item;
}

}  // namespace

qe::Result<ShelfMetadata> ParseShelfMetadata(std::string_view text) {
  const Json document = Parse(text);
  if (!document.is_object()) return qe::Failure{"Invalid JSON"};
  ShelfMetadata metadata;
  for (auto [key, field] :
       {std::pair{"md5", &metadata.md5}, std::pair{"root", &metadata.root}, std::pair{"data", &metadata.data}}) {
    auto value = RequiredString(document, key);
    if (!value) return qe::Failure{"Invalid JSON"};
    *field = std::move(*value);
  }
  // Three empty texts are refused as an empty answer. An empty md5 alone is not refused here.
  if (metadata.md5.empty() && metadata.root.empty() && metadata.data.empty()) return qe::Failure{"Invalid JSON"};
  for (const std::string* address : {&metadata.root, &metadata.data})
    if (!IsCatalogueAddress(*address)) return qe::Failure{"not a catalogue address: " + address->substr(0, 64)};
  // This last segment is the name under which ShelfData caches the content document, so it must be
  // a plain file name.
  if (!IsPlainDocumentName(LastSegment(metadata.data)))
    return qe::Failure{"the content document's name is not a plain JSON file name"};
  return metadata;
}

// Fails only when the text is not an object or has no "apps" array. An empty array succeeds with
// no apps.
qe::Result<ShelfContent> ParseShelfContent(std::string_view text) {
  const Json document = Parse(text);
  if (!document.is_object()) return qe::Failure{"the content document is not a JSON object"};
  const auto apps = document.find("apps");
  if (apps == document.end() || !apps->is_array()) return qe::Failure{"the content document has no list of apps"};
  ShelfContent content;
  // A badge of the wrong type or with an unsuitable name does not refuse the document:
  // content.badge stays empty, and ShelfData then requests none.
  auto badge = OptionalString(document, "badge");
  if (badge && IsPlainImageName(*badge))
    content.badge = std::move(*badge);
  else
    content.skipped.push_back("the badge is not a plain image name");
  // A null entry is passed over without a note. For one good app, a null and the number 5, the
  // result is one app and one skipped line, "an app entry is not an object".
  for (const Json& entry : *apps) {
    if (entry.is_null()) continue;
    auto app = ParseApp(entry);
    if (app)
      content.apps.push_back(std::move(*app));
    else
      content.skipped.push_back(app.Message());
  }
  return content;
}

}  // namespace StageUtils::Shelf
