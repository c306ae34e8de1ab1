/*
 * Unpacks a zip archive held in memory into an AssetBundle and gives up on the whole archive at
 * the first entry that doesn't fit. Read walks the entries once: an entry's path decides whether
 * its contents become the manifest text, a scene or prefab document, or a kept file, while a
 * running total bounds the unpacked size. The manifest is parsed after the walk and its scenes are
 * checked against those found. ReadFile loads the bytes from disk and passes them to Read; File
 * then looks up kept files by path.
 */
#include "bundles/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/storage/durable_file.h"

namespace StageUtils {
namespace {

constexpr std::string_view kManifest = "manifest.json";
constexpr std::array<std::string_view, 3> kFileFolders = {"art/", "sounds/", "skeletons/"};

struct ArchiveCloser {
  // The archive is just read, so it is dropped without writing anything back; this also releases
  // the source that the archive took over.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// True for a relative path with forward slashes whose steps are all real names: "art/a.png"
// passes, while "/a", "art//a" and "art/../a" don't.
bool IsPlainPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The <= lets the loop see the empty step after a trailing slash: "art/" has start 4 equal to
  // its size, and is refused.
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    const auto step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

// "scenes/NAME.json" → NAME for `folder` "scenes/"; empty when the path is not such a document.
std::string DocumentName(std::string_view path, std::string_view folder) {
  if (!path.starts_with(folder) || !path.ends_with(".json")) return {};
  // The 5 is the length of ".json": "scenes/menu.json" has 16 - 7 - 5 = 4 characters of name.
  // "scenes/.json" leaves none, so it counts as no document.
  return std::string(path.substr(folder.size(), path.size() - folder.size() - 5));
}

// Reads one entry, at most `limit` bytes of it whatever its header says.
qe::Result<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t limit, const std::string& where) {
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return qe::Failure{where + ": can't be read: " + zip_strerror(archive)};
  std::string contents;
  // The declared size is only a hint (it may lie); the limit holds whatever it says.
  zip_stat_t stat;
  if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
    contents.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, limit)));
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
    if (read < 0) return qe::Failure{where + ": can't be read: " + zip_file_strerror(entry.get())};
    if (read == 0) break;
    // Checked before appending, so contents never grows past the limit; an entry of exactly limit
    // bytes is accepted.
    if (contents.size() + static_cast<std::size_t>(read) > limit) return qe::Failure{where + ": too large"};
    contents.append(buffer.data(), static_cast<std::size_t>(read));
  }
  return contents;
}

}  // namespace

qe::Result<AssetBundlePtr> AssetBundle::Read(std::string name, std::string_view bytes) {
  const std::string origin = name + ".bundle";
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from the caller's bytes, which
  // must stay valid until the archive is closed at the end of this function.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) return qe::Failure{origin + ": " + zip_error_strerror(&error)};
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    // Opening takes over the source only on success, so after a failure it has to be freed here.
    zip_source_free(source);
    // Copied before zip_error_fini, which may release the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return qe::Failure{origin + ": not a bundle archive (" + reason + ")"};
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<zip_uint64_t>(count) > kMaxEntries)
    return qe::Failure{origin + ": more than " + std::to_string(kMaxEntries) + " entries"};

  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  auto documents = std::make_shared<qe::DocumentSet>();
  documents->origin = origin;
  std::optional<std::string> manifestText;
  std::size_t total = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    // Raw names come back as the archive stores them, with no conversion of their encoding, so
    // they are compared byte for byte below.
    const char* rawPath = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    if (!rawPath) return qe::Failure{origin + ": entry " + std::to_string(index) + " has no name"};
    const std::string path = rawPath;
    if (path.ends_with('/')) continue;  // a folder entry
    const std::string where = origin + ":" + path;
    if (!IsPlainPath(path)) return qe::Failure{where + ": not a plain path"};
    // The limit is the smaller of the entry's own and what is left of the total. As no entry can
    // exceed what is left, total never passes kMaxTotalBytes and the subtraction can't wrap.
    auto contents = ReadEntry(archive.get(), index, std::min(kMaxEntryBytes, kMaxTotalBytes - total), where);
    if (!contents) return qe::Failure{contents.Message()};
    total += contents->size();
    if (path == kManifest) {
      manifestText = std::move(*contents);
    } else if (auto scene = DocumentName(path, "scenes/"); !scene.empty()) {
      // If a name turns up twice, the later entry replaces the earlier one.
      documents->scenes.insert_or_assign(scene, std::move(*contents));
    } else if (auto prefab = DocumentName(path, "prefabs/"); !prefab.empty()) {
      documents->prefabs.insert_or_assign(prefab, std::move(*contents));
    } else if (std::any_of(kFileFolders.begin(), kFileFolders.end(),
                           [&](auto folder) { return path.starts_with(folder); })) {
      bundle->files_.insert_or_assign(path, std::move(*contents));
    } else {
      return qe::Failure{where + ": not a manifest, document, picture, sound or skeleton"};
    }
  }
  // The manifest may stand anywhere in the archive, so its absence and its missing scenes can be
  // judged only now.
  if (!manifestText) return qe::Failure{origin + ": has no manifest.json"};
  auto manifest = ParseBundleManifest(*manifestText);
  if (!manifest) return qe::Failure{origin + ":" + manifest.Message()};
  // The check goes one way: a scene document that the manifest doesn't list is kept without
  // complaint.
  for (const auto& scene : manifest->scenes)
    if (!documents->scenes.contains(scene))
      return qe::Failure{origin + ": the manifest's scene '" + scene + "' is missing"};
  bundle->manifest_ = std::move(*manifest);
  bundle->documents_ = std::move(documents);
  return bundle;
}

qe::Result<AssetBundlePtr> AssetBundle::ReadFile(std::string name, const std::filesystem::path& file) {
  // The limit for the unpacked contents also bounds the archive file itself.
  auto bytes = qe::ReadWholeFile(file, kMaxTotalBytes);
  if (!bytes) return qe::Failure{bytes.Message()};
  return Read(std::move(name), *bytes);
}

// Takes the full path within the archive, folder included, and gives null when there is no such
// file. Documents and the manifest aren't found here. The pointer refers into the bundle, so the
// bundle must outlive its use.
const std::string* AssetBundle::File(std::string_view path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace StageUtils
