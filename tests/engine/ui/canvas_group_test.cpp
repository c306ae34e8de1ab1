/*
 * Checks how the static CanvasGroup queries combine the groups on an object and its ancestors,
 * using an outer > inner > leaf chain under the fixture's canvas. Alpha multiplies along the
 * chain, while a single refusing group is enough to turn off interaction or raycasts for what lies
 * below it. Button reads the same chain in IsInteractable and joins it with its own flag.
 */
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace qe {
namespace {

class CanvasGroupTest : public UiTest {
 protected:
  CanvasGroupTest() {
    outer = engine.CreateObject("outer", &canvas->GetTransform());
    inner = engine.CreateObject("inner", &outer->GetTransform());
    leaf = engine.CreateObject("leaf", &inner->GetTransform());
  }
  GameObject *outer, *inner, *leaf;
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheHierarchy) {
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 1);
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* middle = inner->AddComponent<CanvasGroup>();
  middle->alpha = 0.4f;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*outer), 0.5f);
  middle->SetEnabled(false);  // a disabled group has no effect
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
  middle->SetEnabled(true);
  // The walk up stops at this group, so outer's 0.5 drops out and 0.4 stands alone.
  middle->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
}

TEST_F(CanvasGroupTest, NonInteractableGroupDisablesTheButtonsBelowIt) {
  auto* button = leaf->AddComponent<Button>();
  EXPECT_TRUE(button->IsInteractable());
  auto* group = outer->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf));  // it still catches the pointer
  // Cutting the chain at inner hides outer's interactable = false from the button, which makes it
  // usable again.
  inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_TRUE(button->IsInteractable());

  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  button->OnPointerClick({});
  // With the groups now allowing input, the button's own flag must still drop the second click, so
  // the count stays at 1.
  button->interactable = false;
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasGroupTest, AnyGroupThatLetsRaycastsThroughCoversItsSubtree) {
  auto* group = outer->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
  inner->AddComponent<CanvasGroup>();  // blocks, but the outer group still lets through
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(canvas->GetGameObject()));  // above the group
}

}  // namespace
}  // namespace qe
