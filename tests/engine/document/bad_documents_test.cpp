/*
 * Feeds the engine faulty scene documents and checks that each is refused with one exact message
 * while the scene already running carries on. A table pairs each document's text with the message
 * expected after the file's name. The parameterised test writes the text to the scratch folder,
 * loads it through the engine, and compares the returned Status, the log and the state of the old
 * scene. A separate test loads a deep chain of objects that must still be accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document_test_support.h"
#include "engine/core/log.h"
#include "engine/json/json_text.h"

namespace qe::document_test {
namespace {

struct BadDocument {
  // Also becomes the last part of the generated test's name, so it must be unique in the table and
  // hold only letters, digits and underscores.
  const char* name;
  std::string text;     // the scene document
  std::string message;  // what follows "<file>: "
};

// GoogleTest finds this through argument-dependent lookup and prints the short name where it would
// otherwise dump the parameter's bytes.
void PrintTo(const BadDocument& document, std::ostream* out) { *out << document.name; }

// A scene with one object "A" holding the given components (JSON text of the list).
std::string SceneWith(const std::string& components) {
  // The text goes between the brackets unchanged, so two JSON objects parted by a comma make two
  // components, as the MissingComponentType row does.
  return R"({"format": 1, "objects": [{"name": "A", "components": [)" + components + "]}]}";
}

// A scene of one chain of objects, each the only child of the one before.
std::string NestedObjects(int depth) {
  std::string text = R"({"format": 1, "objects": [)";
  // Each object opens two JSON levels, its own braces and its children list, on top of the two
  // opened above. A depth of 60 therefore gives 2 + 2 * 60 = 122 levels.
  for (int i = 0; i < depth; ++i) text += R"({"name": "A", "children": [)";
  // Closes what the first loop opened, from the inside out; the innermost children list stays
  // empty.
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

const BadDocument kBadDocuments[] = {
    {"UnknownType",
     R"({"format": 1, "objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Sprite"}]}]}]})",
     "object 'A/B', component 'Sprite': unknown component type"},
    {"AbstractType", SceneWith(R"({"type": "Graphic"})"),
     "object 'A', component 'Graphic': an abstract component type can't be placed"},
    {"UnknownField", SceneWith(R"({"type": "SpriteRenderer", "colour": "#FFFFFF"})"),
     "object 'A', component 'SpriteRenderer', field 'colour': unknown field"},
    {"UnknownRecordField", SceneWith(R"({"type": "Probe", "spots": [{"at": [0, 0]}, {"lable": "x"}]})"),
     "object 'A', component 'Probe', field 'spots[1].lable': unknown field"},
    {"WrongType", SceneWith(R"({"type": "SpriteRenderer", "sortingOrder": "front"})"),
     "object 'A', component 'SpriteRenderer', field 'sortingOrder': expected an integer, got \"front\""},
    {"FractionForInteger", SceneWith(R"({"type": "Probe", "count": 1.5})"),
     "object 'A', component 'Probe', field 'count': expected an integer, got 1.5"},
    {"IntegerOutOfRange", SceneWith(R"({"type": "Probe", "count": 3000000000})"),
     "object 'A', component 'Probe', field 'count': 3000000000 is out of range"},
    {"ShortVector", SceneWith(R"({"type": "Probe", "spots": [{"at": [1]}]})"),
     "object 'A', component 'Probe', field 'spots[0].at': expected [x, y], got an array"},
    {"TextInAList", SceneWith(R"({"type": "Probe", "numbers": [1, "two"]})"),
     "object 'A', component 'Probe', field 'numbers[1]': expected an integer, got \"two\""},
    {"BadHexColour", SceneWith(R"({"type": "Probe", "tint": "#GG0000"})"),
     "object 'A', component 'Probe', field 'tint': expected [r, g, b], [r, g, b, a] or \"#RRGGBB\" / "
     "\"#RRGGBBAA\", got \"#GG0000\""},
    {"ColourChannelOutOfRange", SceneWith(R"({"type": "Probe", "tint": [1.5, 0, 0]})"),
     "object 'A', component 'Probe', field 'tint[0]': a colour channel must lie in 0..1, got 1.5"},
    {"UnknownEnumName", SceneWith(R"({"type": "Probe", "mood": "Angry"})"),
     "object 'A', component 'Probe', field 'mood': expected one of Mood (Calm, Happy, Sleepy), got \"Angry\""},
    {"DanglingObjectReference", SceneWith(R"({"type": "Probe", "target": "A/Nope"})"),
     "object 'A', component 'Probe', field 'target': no object at 'A/Nope'"},
    {"DanglingComponentReference", SceneWith(R"({"type": "Probe", "renderer": "A"})"),
     "object 'A', component 'Probe', field 'renderer': object 'A' has no SpriteRenderer"},
    {"DanglingAssetReference",
     R"({"format": 1, "objects": [{"name": "Canvas", "children": [{"name": "Popup", "children": [
        {"name": "Next", "components": [{"type": "Image", "sprite": "buton-next"}]}]}]}]})",
     "object 'Canvas/Popup/Next', component 'Image', field 'sprite': no asset named 'buton-next'"},
    {"DanglingPrefabReference", SceneWith(R"({"type": "Probe", "spawn": "Baloon"})"),
     "object 'A', component 'Probe', field 'spawn': no prefab named 'Baloon'"},
    {"UnknownPrefabInstance", R"({"format": 1, "objects": [{"prefab": "Baloon", "name": "Red"}]})",
     "object 'Red', field 'prefab': no prefab named 'Baloon'"},
    {"OverrideOfAMissingComponent",
     R"({"format": 1, "objects": [{"prefab": "Balloon", "overrides": [{"type": "Image", "fillAmount": 0}]}]})",
     "object 'Balloon', component 'Image': the object has no such component to override"},
    {"OverrideOfAMissingObject",
     R"({"format": 1, "objects": [{"prefab": "Balloon", "overrides": [{"object": "Rope", "type": "Probe"}]}]})",
     "object 'Balloon': no object at 'Balloon/Rope' to override"},
    {"NewerFormat", R"({"format": 2, "objects": [], "layers": []})",
     "unknown format version 2 (this engine reads version 1)"},
    {"MissingFormat", R"({"objects": []})", "missing 'format'"},
    {"MissingObjects", R"({"format": 1})", "missing 'objects'"},
    {"MissingName", R"({"format": 1, "objects": [{"name": "A", "children": [{"name": "B"}, {"tag": "x"}]}]})",
     "object 'A/#2': missing 'name'"},
    {"MissingComponentType", SceneWith(R"({"type": "Probe"}, {"count": 1})"),
     "object 'A', component '#2': missing 'type'"},
    {"NameWithASlash", R"({"format": 1, "objects": [{"name": "A/B"}]})",
     "object '#1', field 'name': an object name can't be empty or hold '/'"},
    {"UnknownObjectKey", R"({"format": 1, "objects": [{"name": "A", "childs": []}]})",
     "object 'A': unknown key 'childs'"},
    {"BadTransform", R"({"format": 1, "objects": [{"name": "A", "transform": {"position": [0, "up"]}}]})",
     "object 'A', field 'transform.position[1]': expected a number, got \"up\""},
    {"EmptyFile", "",
     "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
     "'{', or a literal"},
    {"CameraWithoutAView", SceneWith(R"({"type": "Camera", "orthographicSize": 0})"),
     "object 'A', component 'Camera', field 'orthographicSize': expected a number above 0, got 0"},
    {"CameraUpsideDown", SceneWith(R"({"type": "Camera", "orthographicSize": -2.5})"),
     "object 'A', component 'Camera', field 'orthographicSize': expected a number above 0, got -2.5"},
    {"NumberBeyondDouble", SceneWith(R"({"type": "Probe", "count": 1e999})"),
     "a number beyond the range of a double: '1e999'"},
    {"NestedTooDeep", NestedObjects(kMaxJsonDepth), "nested deeper than 200 levels"},
    {"MalformedJson", "{\n  \"format\": 1,\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
     "malformed JSON at line 4, column 18: syntax error while parsing object key - unexpected '}'; expected string "
     "literal"},
};

// Adds a table row to the document fixture, so each row runs with its own engine, registry and
// scratch folder.
class BadDocumentTest : public DocumentTest, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(BadDocumentTest, IsRefusedWithOneMessageWhileTheCurrentSceneRuns) {
  // A healthy scene has to be running first, or there would be nothing to show that the refusal
  // left it alone.
  ASSERT_TRUE(engine.LoadScene("Menu"));
  engine.RunFrame();
  // Held weakly so that the check after the failed load can tell whether the component was
  // destroyed; a raw pointer would only dangle.
  Weak<Probe> running = Get<Probe>("Menu");
  // Taken after Menu has made its own probes, so a later rise can only come from the bad document.
  const int constructed = Probe::constructed;
  Write("scenes", "Bad", GetParam().text);
  // For the MissingFormat row this gives the scratch path, then "/scenes/Bad.json: missing
  // 'format'".
  const std::string expected = FileName(scratch.Path(), "scenes", "Bad") + ": " + GetParam().message;

  LogCapture log;
  const Status loaded = engine.LoadScene("Bad");  // the document exists; reading it fails
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.Message(), expected);
  // ElementsAre with a single entry demands exactly one line, so reporting the same fault twice
  // would fail here.
  EXPECT_THAT(log.Lines(), ::testing::ElementsAre("Scene 'Bad' couldn't be loaded: " + expected));

  EXPECT_EQ(engine.ActiveScene().Name(), "Menu");
  EXPECT_EQ(Probe::constructed, constructed);  // nothing of the bad document was made
  ASSERT_TRUE(running);
  engine.RunFrame();
  // One update came from the frame before the failed load and one from the frame after it. A
  // restarted scene would have a new probe, and a stopped one would still stand at 1.
  EXPECT_EQ(running->updates, 2);
}

// Names each instance after its row, so a failure reads as ".../EmptyFile" rather than as an index
// that shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(Documents, BadDocumentTest, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, ASceneNestedFarDeeperThanTheGamesLoads) {
  // Guards the depth limit from the other side: its 122 levels stay under the 200 that the
  // NestedTooDeep row runs into.
  Write("scenes", "Deep", NestedObjects(60));
  EXPECT_TRUE(engine.LoadScene("Deep"));
}

}  // namespace
}  // namespace qe::document_test
