// The layout components as scene documents place them, next to the engine's, session and rate-us types.
#include "utils/utils_types.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/temp_folder.h"
#include "parents/rate_us.h"
#include "session/session_types.h"
#include "utils/inherit_rect_size.h"
#include "utils/relative_streching.h"
#include "utils/strech_image.h"
#include "utils/strech_rect_relative_to.h"

namespace StageUtils {
namespace {

// Components name their target by its path from the root, "Canvas/Frame", and the checks below
// depend on these sizes. Bar inherits only the width, and Icon leaves its width at 0, so each has
// one side that is worked out and one that is given.
constexpr const char* kScene = R"({
  "format": 1,
  "objects": [
    {
      "name": "Canvas",
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Frame", "components": [{"type": "RectTransform", "sizeDelta": [800, 500]}]},
        {
          "name": "Picture",
          "components": [
            {"type": "RectTransform", "sizeDelta": [200, 50]},
            {"type": "Image"},
            {"type": "StrechImage", "relativeRect": "Canvas/Frame", "offsetX": 10, "offsetY": 20,
             "strechRelativeToWidth": 0, "staticWidth": 0, "staticHeight": 0, "considerDeviceRatio": false},
            {"type": "StrechRectRelativeTo", "relativeRect": "Canvas/Frame", "offsetX": 1, "offsetY": 2}
          ]
        },
        {
          "name": "Bar",
          "components": [
            {"type": "RectTransform", "sizeDelta": [40, 30]},
            {"type": "InheritRectSize", "inheritedRect": "Canvas/Frame", "inheritWidth": true,
             "inheritHeight": false, "offsetX": 100, "offsetY": 0}
          ]
        },
        {
          "name": "Icon",
          "components": [
            {"type": "RectTransform", "sizeDelta": [200, 100]},
            {"type": "RelativeStreching", "width": 0, "height": 300}
          ]
        }
      ]
    },
    {"name": "[Rate Us Controller]", "components": [{"type": "RateUs"}]}
  ]
})";

TEST(UtilsTypesTest, DocumentsPlaceTheLayoutComponentsWithTheirFields) {
  qe::ComponentRegistry registry;
  qe::RegisterEngineTypes(registry);
  // The loader can only build a component whose "type" text is registered, so this has to come
  // before the scene is loaded. The session types are registered alongside although kScene places
  // none of them.
  registry.Register<QuilloryHelpers::SessionTypes, UtilsTypes, RateUs>();

  qe::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "scenes");
  // An ofstream does not create folders, hence the line before. The temporary stream closes at the
  // end of this statement, so the whole text is on disk before LoadScene reads it.
  std::ofstream(folder / "scenes/Layout.json") << kScene;
  qe::DocumentSceneSource source(registry);
  source.AddAssetFolder(folder.Path());
  qe::SetDataFolder(folder.Path());
  {
    // The engine holds a plain pointer to source, so it lives in an inner block: it is gone before
    // the data folder is reset and before source and the registry are destroyed.
    qe::Engine engine;
    engine.SetSceneSource(&source);
    const qe::Status loaded = engine.LoadScene("Layout");
    ASSERT_TRUE(loaded) << loaded.Message();
    qe::Scene& scene = engine.ActiveScene();
    const auto* frame = scene.FindPath("Canvas/Frame")->GetComponent<qe::RectTransform>();
    const auto* stretch = scene.FindPath("Canvas/Picture")->GetComponent<StrechImage>();
    ASSERT_TRUE(stretch);
    // The path in the document must have become a pointer to the very RectTransform that Frame
    // owns, not to a copy.
    EXPECT_EQ(stretch->relativeRect.Get(), frame);
    EXPECT_EQ(stretch->offsetY, 20);
    EXPECT_FALSE(stretch->considerDeviceRatio);
    EXPECT_EQ(scene.FindPath("Canvas/Picture")->GetComponent<StrechRectRelativeTo>()->relativeRect.Get(), frame);
    const auto* inherit = scene.FindPath("Canvas/Bar")->GetComponent<InheritRectSize>();
    EXPECT_TRUE(inherit->inheritWidth);
    EXPECT_EQ(inherit->offsetX, 100);
    EXPECT_EQ(scene.FindPath("Canvas/Icon")->GetComponent<RelativeStreching>()->height, 300);
    EXPECT_TRUE(scene.FindPath("[Rate Us Controller]")->GetComponent<RateUs>());

    engine.RunFrame();
    // Awake saw the finished fields: the bar took its width when it was created.
    EXPECT_EQ(scene.FindPath("Canvas/Bar")->GetComponent<qe::RectTransform>()->sizeDelta, (qe::Vec2{700, 30}));
    // With a width of 0 the width follows from the height and the original 200 x 100 shape: 300 *
    // 200 / 100 = 600.
    EXPECT_EQ(scene.FindPath("Canvas/Icon")->GetComponent<qe::RectTransform>()->sizeDelta, (qe::Vec2{600, 300}));
  }
  qe::SetDataFolder({});
}

}  // namespace
}  // namespace StageUtils
