// Refused documents: one message naming the file, the place and the problem.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/curve.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

// A valid pair for cases whose mistake lies elsewhere. The parent stands before its child, as the
// reader demands.
constexpr const char* kBones = R"([{"name": "root"}, {"name": "arm", "parent": "root"}])";
// The only slot, so that cases can use "hand" as a name that isn't in the skeleton.
constexpr const char* kSlots = R"([{"name": "body", "bone": "root", "image": "square"}])";

// Joins the parts as raw text with no escaping. Each argument must be a whole JSON value, an array
// for bones and slots and an object for animations, and a mistake inside it reaches the reader
// unchanged.
std::string Document(const std::string& bones, const std::string& slots, const std::string& animations) {
  return R"({"format": 1, "bones": )" + bones + R"(, "slots": )" + slots + R"(, "animations": )" + animations + "}";
}
// The other sections are valid and empty, so the bones alone can cause the refusal.
std::string WithBones(const std::string& bones) { return Document(bones, "[]", "{}"); }
std::string WithSlots(const std::string& slots) { return Document(kBones, slots, "{}"); }
// An animation "idle" with these members.
std::string WithIdle(const std::string& members) { return Document(kBones, kSlots, R"({"idle": {)" + members + "}}"); }
// The fixed duration of 1 is the end that the case with a key at time 2 runs past.
std::string WithRootRotateKeys(const std::string& keys) {
  return WithIdle(R"("duration": 1, "bones": {"root": {"rotate": )" + keys + "}}");
}

// One refused document. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits.
struct BadCase {
  const char* name;
  std::string json;
  // The whole text, compared for equality, so a change of wording in the reader has to be made
  // here as well.
  std::string message;
};

class BadDocumentTest : public SkeletonTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDocumentTest, IsRefusedWithOneMessage) {
  // "bad" is the skeleton's name and "bad.json" the file name that each message starts with.
  const Result<SkeletonDataRef> data = ReadSkeletonData(GetParam().json, "bad", "bad.json", Images());
  EXPECT_FALSE(data);
  EXPECT_EQ(data.Message(), GetParam().message);
}

// A message names an element by its name where that identifies it, such as bone 'arm', and by its
// index where the name is missing or taken, such as bones[1]. Key times must rise strictly, so two
// keys at 0.5 are refused. 1e39 fits a double but not a float and is refused at the bone, with its
// place; -1e999 doesn't even fit a double and is refused without one. The known curves come from
// CurveNames(), so a new curve needs no change here.
const BadCase kCases[] = {
    {"MissingFormat", R"({"bones": [{"name": "root"}]})", "bad.json: missing 'format' (this runtime reads format 1)"},
    {"OtherFormat", R"({"format": 2, "bones": []})",
     "bad.json: format 2 is not supported (this runtime reads format 1)"},
    {"UnknownMember", R"({"format": 1, "bone": []})",
     "bad.json: unknown member 'bone' (known: format, bones, slots, animations)"},
    {"NotAnObject", "[1, 2]", "bad.json: the document: expected an object, got an array"},
    {"NoBones", WithBones("[]"), "bad.json: bones: a skeleton needs at least one bone"},
    {"DuplicateBone", WithBones(R"([{"name": "root"}, {"name": "root"}])"),
     "bad.json: bones[1]: there is already a bone 'root'"},
    {"BoneWithoutName", WithBones(R"([{"parent": "root"}])"), "bad.json: bones[0]: missing 'name'"},
    {"UnknownParent", WithBones(R"([{"name": "root"}, {"name": "arm", "parent": "hip"}])"),
     "bad.json: bone 'arm': unknown parent 'hip'"},
    {"ParentAfterChild", WithBones(R"([{"name": "arm", "parent": "root"}, {"name": "root"}])"),
     "bad.json: bone 'arm': parent 'root' must come before it in the list of bones"},
    {"TextForNumber", WithBones(R"([{"name": "root", "position": ["1", 0]}])"),
     "bad.json: bone 'root': position: expected a number, got \"1\""},
    {"NumberOutOfRange", WithBones(R"([{"name": "root", "rotation": 1e39}])"),
     "bad.json: bone 'root': rotation: 1e+39 is out of range"},
    {"ShortPair", WithBones(R"([{"name": "root", "position": [1]}])"),
     "bad.json: bone 'root': position: expected [x, y], got an array"},
    {"MisspeltBoneMember", WithBones(R"([{"name": "root", "rotaton": 5}])"),
     "bad.json: bone 'root': unknown member 'rotaton' (known: name, parent, position, rotation, scale)"},
    {"SlotOnUnknownBone", WithSlots(R"([{"name": "hand", "bone": "leg"}])"),
     "bad.json: slot 'hand': unknown bone 'leg'"},
    {"DuplicateSlot", WithSlots(R"([{"name": "body", "bone": "root"}, {"name": "body", "bone": "arm"}])"),
     "bad.json: slots[1]: there is already a slot 'body'"},
    {"MissingImage", WithSlots(R"([{"name": "hand", "bone": "arm", "image": "glove"}])"),
     "bad.json: slot 'hand': image 'glove' doesn't exist"},
    {"BadColour", WithSlots(R"([{"name": "hand", "bone": "arm", "color": "red"}])"),
     "bad.json: slot 'hand': color: expected \"#rrggbb\" or \"#rrggbbaa\", got \"red\""},
    {"BadColourDigit", WithSlots(R"([{"name": "hand", "bone": "arm", "color": "#12345g"}])"),
     "bad.json: slot 'hand': color: \"#12345g\" is not \"#rrggbb\" or \"#rrggbbaa\""},
    {"AnimatedUnknownBone", WithIdle(R"("bones": {"leg": {"rotate": [{"time": 0, "value": 1}]}})"),
     "bad.json: animation 'idle', bone 'leg': no such bone in the skeleton"},
    {"AnimatedUnknownSlot", WithIdle(R"("slots": {"hand": {"alpha": [{"time": 0, "value": 1}]}})"),
     "bad.json: animation 'idle', slot 'hand': no such slot in the skeleton"},
    {"UnknownTimeline", WithIdle(R"("bones": {"root": {"spin": []}})"),
     "bad.json: animation 'idle', bone 'root': unknown member 'spin' (known: rotate, translate, scale)"},
    {"NoKeys", WithRootRotateKeys("[]"), "bad.json: animation 'idle', bone 'root', rotate: no keys"},
    {"KeyOutOfOrder", WithRootRotateKeys(R"([{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}])"),
     "bad.json: animation 'idle', bone 'root', rotate[1]: time 0.2 is not after the previous key's 0.5"},
    {"KeysAtTheSameTime", WithRootRotateKeys(R"([{"time": 0.5, "value": 0}, {"time": 0.5, "value": 1}])"),
     "bad.json: animation 'idle', bone 'root', rotate[1]: time 0.5 is not after the previous key's 0.5"},
    {"KeyAfterTheEnd", WithRootRotateKeys(R"([{"time": 0, "value": 0}, {"time": 2, "value": 1}])"),
     "bad.json: animation 'idle', bone 'root', rotate[1]: time 2 is after the animation's end (duration 1)"},
    {"NegativeTime", WithRootRotateKeys(R"([{"time": -1, "value": 0}])"),
     "bad.json: animation 'idle', bone 'root', rotate[0]: time -1 is below 0"},
    {"NumberBeyondDouble", WithRootRotateKeys(R"([{"time": 0, "value": -1e999}])"),
     "bad.json: a number beyond the range of a double: '-1e999'"},
    {"KeyWithoutValue", WithRootRotateKeys(R"([{"time": 0}])"),
     "bad.json: animation 'idle', bone 'root', rotate[0]: missing 'value'"},
    {"UnknownCurve", WithRootRotateKeys(R"([{"time": 0, "value": 0, "curve": "bouncy"}])"),
     "bad.json: animation 'idle', bone 'root', rotate[0]: unknown curve 'bouncy' (known: " + CurveNames() + ")"},
    {"TranslateNeedsAPair", WithIdle(R"("bones": {"root": {"translate": [{"time": 0, "value": 1}]}})"),
     "bad.json: animation 'idle', bone 'root', translate[0]: value: expected [x, y], got 1"},
    {"AlphaAboveOne", WithIdle(R"("slots": {"body": {"alpha": [{"time": 0, "value": 1.5}]}})"),
     "bad.json: animation 'idle', slot 'body', alpha[0]: value 1.5 is above 1"},
    {"KeyedImageMissing", WithIdle(R"("slots": {"body": {"image": [{"time": 0, "value": "ghost"}]}})"),
     "bad.json: animation 'idle', slot 'body', image[0]: image 'ghost' doesn't exist"},
    {"EventsOutOfOrder", WithIdle(R"("events": [{"time": 0.5, "name": "a"}, {"time": 0.2, "name": "b"}])"),
     "bad.json: animation 'idle', events[1]: time 0.2 is before the previous event's 0.5"},
    {"EventWithoutName", WithIdle(R"("events": [{"time": 0}])"),
     "bad.json: animation 'idle', events[0]: missing 'name'"},
    {"NegativeDuration", WithIdle(R"("duration": -1)"), "bad.json: animation 'idle': duration -1 is below 0"},
    {"DuplicateAnimation", Document(kBones, kSlots, R"({"idle": {}, "idle": {}})"),
     "bad.json: the member 'idle' appears twice in one object"},
};

// ValuesIn copies the cases, and the lambda names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Documents, BadDocumentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines and columns count from 1. On the second line, two spaces, "bones", the colon, a space and
// the bracket fill columns 1 to 12, so the stray brace is at 13.
TEST_F(SkeletonTest, MalformedJsonIsRefusedWithItsPosition) {
  const auto data = ReadSkeletonData("{\"format\": 1,\n  \"bones\": [}", "bad", "bad.json", Images());
  EXPECT_FALSE(data);
  // rfind with position 0 matches only at the start of the text. What follows the position is left
  // open, so the test doesn't depend on how the syntax error itself is worded.
  EXPECT_EQ(data.Message().rfind("bad.json: malformed JSON at line 2, column 13: ", 0), 0u) << data.Message();
}

// Both comment styles are allowed, though standard JSON has neither. Slots and animations may be
// left out and then count as empty, while leaving out the format is an error.
TEST_F(SkeletonTest, CommentsAndAMinimalDocumentAreAccepted) {
  const auto read =
      ReadSkeletonData("// a single bone\n{\"format\": 1, /* no slots */ \"bones\": [{\"name\": \"root\"}]}", "tiny",
                       "tiny.json", Images());
  // Stops the test on a refusal, since the result is dereferenced next.
  ASSERT_TRUE(read) << read.Message();
  const SkeletonDataRef& data = *read;
  // The name comes from the argument, as the document has no member for it.
  EXPECT_EQ(data->name, "tiny");
  EXPECT_EQ(data->bones.size(), 1u);
  EXPECT_TRUE(data->slots.empty());
  EXPECT_TRUE(data->animations.empty());
}

// With no duration given, the latest time in the animation counts: the last key is at 0.4 and the
// event at 0.7, so it lasts 0.7. Taking the keys alone would end it before the event.
TEST_F(SkeletonTest, DurationDefaultsToTheLastKeyOrEvent) {
  const SkeletonDataRef data = Data(WithIdle(R"("bones": {"root": {"rotate": [{"time": 0.4, "value": 0}]}},
                                                 "events": [{"time": 0.7, "name": "pop"}])"));
  EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 0.7f);
}

}  // namespace
}  // namespace qe
