/*
 * Parses a JSON document into skeleton data or refuses it with a message. ReadSkeletonData runs
 * the steps in order: parse, check the format, then read bones, slots and animations into one
 * SkeletonData. The order matters, since slots look up their bones in the list already filled. A
 * helper that finds a fault calls Fail on the shared ReaderContext, and the resulting
 * SkeletonFormatError is caught in ReadSkeletonData and becomes a Failure, so a half-filled
 * skeleton is not returned.
 */
#include "engine/skeleton/skeleton_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/skeleton/animation_reader.h"
#include "engine/skeleton/reader_context.h"

namespace qe {
namespace {

constexpr int kFormat = 1;

// Parses the text, refusing malformed JSON and objects that name a member twice (which the JSON
// library would otherwise quietly reduce to the last one). Comments (// and /* */) are allowed.
SkeletonJson Parse(std::string_view text, const ReaderContext& context) {
  // One set of keys per object still open, innermost last, so a key may recur at different depths:
  // {"a": {"a": 1}} passes, while {"a": 1, "a": 2} records "a" as the duplicate.
  std::vector<std::set<std::string>> objects;
  std::string duplicate;
  const SkeletonJson::parser_callback_t watchKeys = [&](int, SkeletonJson::parse_event_t event, SkeletonJson& parsed) {
    if (event == SkeletonJson::parse_event_t::object_start) objects.emplace_back();
    if (event == SkeletonJson::parse_event_t::object_end) objects.pop_back();
    // The insert comes before the test of duplicate, so keys go on being recorded while only the
    // first repeat is kept for the message.
    if (event == SkeletonJson::parse_event_t::key && !objects.back().insert(parsed.get<std::string>()).second &&
        duplicate.empty())
      duplicate = parsed.get<std::string>();
    // True keeps the parsed value; the callback only observes.
    return true;
  };
  auto json = ParseJsonText(text, {.allowComments = true, .watch = watchKeys});
  if (!json) context.Fail(json.Message());
  if (!duplicate.empty()) context.Fail("the member " + Quoted(duplicate) + " appears twice in one object");
  return std::move(*json);
}

void CheckFormat(const SkeletonJson& document, ReaderContext& context) {
  context.Object(document, "the document");
  const SkeletonJson* format = ReaderContext::Optional(document, "format");
  if (!format) context.Fail("missing 'format' (this runtime reads format 1)");
  if (!format->is_number_integer() || format->get<int>() != kFormat)
    context.Fail("format " + format->dump() + " is not supported (this runtime reads format 1)");
  // Comes last so that a document of another format is refused for its format and not for a member
  // this one lacks.
  context.CheckMembers(document, {"format", "bones", "slots", "animations"});
}

// The name of the i-th entry of a list of named things, checked for duplicates against `taken`.
std::string ReadName(const SkeletonJson& entry, std::string_view kind, const std::vector<std::string>& taken,
                     ReaderContext& context) {
  context.Object(entry, kind);
  std::string name = context.Text(context.Required(entry, "name"), "name");
  if (std::find(taken.begin(), taken.end(), name) != taken.end())
    context.Fail("there is already a " + std::string(kind) + " " + Quoted(name));
  return name;
}

// Works in two passes: the first collects the names, so the second can tell a parent that is
// missing from one that merely comes too late in the list.
void ReadBones(const SkeletonJson& bones, SkeletonData& skeleton, ReaderContext& context) {
  if (context.Array(bones, "bones").empty()) context.Fail("bones: a skeleton needs at least one bone");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // The name isn't known yet, so a problem is placed by index here and by name in the second
    // pass.
    ReaderContext::Scope indexScope(context, "bones[" + std::to_string(i) + "]");
    names.push_back(ReadName(bones[i], "bone", names, context));
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const SkeletonJson& json = bones[i];
    ReaderContext::Scope scope(context, "bone " + Quoted(names[i]));
    context.CheckMembers(json, {"name", "parent", "position", "rotation", "scale"});
    BoneData bone;
    bone.name = names[i];
    if (const SkeletonJson* parent = ReaderContext::Optional(json, "parent")) {
      const std::string parentName = context.Text(*parent, "parent");
      const auto found = std::find(names.begin(), names.end(), parentName);
      if (found == names.end()) context.Fail("unknown parent " + Quoted(parentName));
      bone.parent = static_cast<int>(found - names.begin());
      // The >= also refuses a bone that names itself as parent. For i = 2 only parents 0 and 1
      // pass, which is what lets Skeleton::UpdateWorldTransforms work in a single pass.
      if (static_cast<std::size_t>(bone.parent) >= i)
        context.Fail("parent " + Quoted(parentName) + " must come before it in the list of bones");
    }
    if (const SkeletonJson* position = ReaderContext::Optional(json, "position"))
      bone.position = context.Pair(*position, "position");
    if (const SkeletonJson* rotation = ReaderContext::Optional(json, "rotation"))
      bone.rotation = context.Number(*rotation, "rotation");
    if (const SkeletonJson* scale = ReaderContext::Optional(json, "scale")) bone.scale = context.Scale(*scale, "scale");
    skeleton.bones.push_back(std::move(bone));
  }
}

// Slots are gathered with their order value and sorted at the end, so a slot's final index can
// differ from its place in the document. The bones must already be in skeleton.
void ReadSlots(const SkeletonJson& slots, SkeletonData& skeleton, ReaderContext& context) {
  std::vector<std::string> names;
  std::vector<std::pair<float, SlotData>> ordered;  // drawing order, then the slot
  for (std::size_t i = 0; i < context.Array(slots, "slots").size(); ++i) {
    const SkeletonJson& json = slots[i];
    {
      ReaderContext::Scope indexScope(context, "slots[" + std::to_string(i) + "]");
      names.push_back(ReadName(json, "slot", names, context));
    }
    ReaderContext::Scope scope(context, "slot " + Quoted(names.back()));
    context.CheckMembers(json, {"name", "bone", "image", "offset", "rotation", "scale", "color", "order"});
    SlotData slot;
    slot.name = names.back();
    const std::string bone = context.Text(context.Required(json, "bone"), "bone");
    slot.bone = skeleton.FindBone(bone);
    if (slot.bone < 0) context.Fail("unknown bone " + Quoted(bone));
    // An explicit null means the same as leaving the member out: no image.
    if (const SkeletonJson* image = ReaderContext::Optional(json, "image"); image && !image->is_null())
      slot.image = context.Image(*image);
    Vec2 offset{}, scale{1, 1};
    float rotation = 0;
    if (const SkeletonJson* value = ReaderContext::Optional(json, "offset")) offset = context.Pair(*value, "offset");
    if (const SkeletonJson* value = ReaderContext::Optional(json, "rotation"))
      rotation = context.Number(*value, "rotation");
    if (const SkeletonJson* value = ReaderContext::Optional(json, "scale")) scale = context.Scale(*value, "scale");
    slot.placement = Affine2::TRS(offset, rotation, scale);
    if (const SkeletonJson* color = ReaderContext::Optional(json, "color")) slot.color = context.ColorValue(*color);
    // The default order is the slot's index, so with three slots and order 1.5 on the first, the
    // keys are 1.5, 1 and 2, and the first slot is drawn second.
    float order = static_cast<float>(i);
    if (const SkeletonJson* value = ReaderContext::Optional(json, "order")) order = context.Number(*value, "order");
    ordered.emplace_back(order, std::move(slot));
  }
  // Stability keeps slots of equal order in document order: with keys 1, 1 and 2 the first slot
  // stays behind the second.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, slot] : ordered) skeleton.slots.push_back(std::move(slot));
}

}  // namespace

Result<SkeletonDataRef> ReadSkeletonData(std::string_view json, std::string name, std::string_view file,
                                         const ImageResolver& images) {
  ReaderContext context(file, images);
  try {
    const SkeletonJson document = Parse(json, context);
    CheckFormat(document, context);
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->name = std::move(name);
    ReadBones(context.Required(document, "bones"), *skeleton, context);
    if (const SkeletonJson* slots = ReaderContext::Optional(document, "slots")) ReadSlots(*slots, *skeleton, context);
    if (const SkeletonJson* animations = ReaderContext::Optional(document, "animations"))
      ReadAnimations(*animations, *skeleton, context);
    return SkeletonDataRef(std::move(skeleton));
  } catch (const SkeletonFormatError& refused) {
    return Failure{refused.what()};
  }
}

Result<SkeletonDataRef> LoadSkeletonFile(const std::filesystem::path& path, std::string name,
                                         const ImageResolver& images) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{path.string() + ": can't be read"};
  // Stream buffer iterators copy the bytes as they are, whitespace included, and binary mode
  // leaves line ends alone.
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return ReadSkeletonData(text, std::move(name), path.string(), images);
}

}  // namespace qe
