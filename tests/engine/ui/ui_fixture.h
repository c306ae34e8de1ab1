// A screen with one overlay canvas, for interface tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qe {

// Each test gets an engine of its own, whose screen is sized before the first canvas is made. The
// helpers hand out raw pointers to objects made through that engine, and nothing here deletes
// them.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    engine.Screen().width = 1920;
    engine.Screen().height = 1080;
    canvas = MakeCanvas("Canvas", 0);
  }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr) {
    GameObject* object = engine.CreateObject(name, parent);
    auto* c = object->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }
  // An element of the given size with its pivot at `position` from the centre of its parent.
  RectTransform* Element(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
    // Only position and size are set. That they count from the parent's centre rests on the
    // anchors a new RectTransform starts with, so a test that moves the anchors changes what both
    // values mean.
    auto* rt = engine.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  Image* ImageAt(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
    return Element(name, parent, position, size)->GetGameObject().AddComponent<Image>();
  }
  GameObject* AddEventSystem() {
    GameObject* object = engine.CreateObject(EventSystem::kObjectName);
    object->AddComponent<EventSystem>();
    return object;
  }
  Rect CanvasRectOf(const Component& c) { return LayoutElement(c.GetGameObject())->CanvasBounds(); }

  Engine engine;
  Canvas* canvas;
};

// Each field has its own non-fatal check with a tolerance of a thousandth, so one failing call
// reports every field that is off.
inline void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

}  // namespace qe
