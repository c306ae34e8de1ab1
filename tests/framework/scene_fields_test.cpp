// What items and slots that leave `gameController` and `allSlots` out of their documents take from
// their scene, and that a field a document gives is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/document/prefab.h"
#include "framework/base_dragable_object.h"
#include "framework/base_slot.h"
#include "framework/drag_and_drop_game.h"
#include "framework_fixture.h"

namespace QuilloryApp::testing {
namespace {

// A scene as one prefab: three slots (one under a board, so hierarchy order is not name order), an
// item that leaves both fields out, one that names its own, and the game after all of them, as in
// the generated scenes. "Other" is a second controller that only the explicit fields name.
constexpr const char* kScene = R"({"format": 1, "root": {"name": "Scene", "children": [
  {"name": "Red", "components": [{"type": "BaseSlot"}]},
  {"name": "Board", "children": [{"name": "Yellow", "components": [{"type": "BaseSlot"}]}]},
  {"name": "Blue", "components": [{"type": "BaseSlot", "gameController": "Scene/Other"}]},
  {"name": "Plain", "components": [{"type": "BaseDragableObject", "rightSlot": "Scene/Board/Yellow"}]},
  {"name": "Given", "components": [{"type": "BaseDragableObject", "rightSlot": "Scene/Blue",
    "gameController": "Scene/Other", "allSlots": ["Scene/Blue", "Scene/Red"]}]},
  {"name": "Game", "components": [{"type": "DragAndDropGame", "ShulleRounds": false,
    "itemsForRounds": [{"items": ["Scene/Plain", "Scene/Given"]}]}]},
  {"name": "Other", "components": [{"type": "DragAndDropGame", "ShulleRounds": false}]}
]}})";

class SceneFieldsTest : public FrameworkTest {
 protected:
  SceneFieldsTest() {
    std::ofstream(root.Path() / "prefabs" / "Scene.json") << kScene;
    auto prefab = documents.LoadPrefab("Scene");
    EXPECT_TRUE(prefab) << prefab.Message();
    scene = qe::Instantiate(prefab.ValueOr({}));
  }
  qe::GameObject& At(const std::string& path) { return scene->GetTransform().Find(path)->GetGameObject(); }
  template <class T>
  T& Of(const std::string& path) {
    return *At(path).GetComponent<T>();
  }
  std::vector<qe::GameObject*> Objects(const std::vector<qe::Weak<qe::GameObject>>& list) {
    std::vector<qe::GameObject*> objects;
    for (const auto& entry : list) objects.push_back(entry.Get());
    return objects;
  }

  qe::GameObject* scene = nullptr;
};

TEST_F(SceneFieldsTest, AnItemLeavingTheFieldsOutTakesTheGameAndEverySlotInHierarchyOrder) {
  const auto& plain = Of<BaseDragableObject>("Plain");
  EXPECT_EQ(plain.gameController.Get(), &Of<DragAndDropGame>("Game"));
  EXPECT_EQ(Objects(plain.allSlots), (std::vector<qe::GameObject*>{&At("Red"), &At("Board/Yellow"), &At("Blue")}));
}

TEST_F(SceneFieldsTest, FieldsADocumentGivesWin) {
  const auto& given = Of<BaseDragableObject>("Given");
  EXPECT_EQ(given.gameController.Get(), &Of<DragAndDropGame>("Other"));
  EXPECT_EQ(Objects(given.allSlots), (std::vector<qe::GameObject*>{&At("Blue"), &At("Red")}));
  EXPECT_EQ(Of<BaseSlot>("Blue").gameController.Get(), &Of<DragAndDropGame>("Other"));
}

TEST_F(SceneFieldsTest, ASlotLeavingItsControllerOutReportsToTheGame) {
  EXPECT_EQ(Of<BaseSlot>("Red").gameController.Get(), &Of<DragAndDropGame>("Game"));
  EXPECT_EQ(Of<BaseSlot>("Board/Yellow").gameController.Get(), &Of<DragAndDropGame>("Game"));
}

// The item starts before the game (it comes first in the scene), so the slots must be there by then.
TEST_F(SceneFieldsTest, TheWrongSlotsAnItemListsAtStartComeFromTheSceneSlots) {
  engine.RunFrame();
  EXPECT_EQ(Objects(Of<BaseDragableObject>("Plain").wrongSlots),
            (std::vector<qe::GameObject*>{&At("Red"), &At("Blue")}));
}

}  // namespace
}  // namespace QuilloryApp::testing
