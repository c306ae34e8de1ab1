// A 1920 × 1080 screen over the default main camera, with helpers to place items in the world and
// elements on an overlay canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/test_sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qe {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    RegisterTestSortingLayers();
    engine.Screen().width = 1920;
    engine.Screen().height = 1080;
  }

  // A world item: a box collider of `size` at `position`, drawn on `layer` unless the layer is empty.
  GameObject* Item(const std::string& name, Vec2 position, Vec2 size = {2, 2}, const std::string& layer = "Default",
                   int order = 0, Transform* parent = nullptr) {
    GameObject* object = engine.CreateObject(name, parent);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider2D>()->size = size;
    if (!layer.empty()) {
      auto* renderer = object->AddComponent<SpriteRenderer>();
      renderer->sprite = MakeSprite(name, size);
      renderer->sortingLayerName = layer;
      renderer->sortingOrder = order;
    }
    return object;
  }
  // An interface image of `size` (canvas units = pixels here) centred at `offset` from the screen centre.
  GameObject* Element(const std::string& name, Vec2 offset = {}, Vec2 size = {200, 200}, Transform* parent = nullptr) {
    if (!canvas) {
      canvas = engine.CreateObject("Canvas")->AddComponent<Canvas>();
      eventSystem = engine.CreateObject(EventSystem::kObjectName);
      eventSystem->AddComponent<EventSystem>();
    }
    GameObject* object = engine.CreateObject(name, parent ? parent : &canvas->GetTransform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    object->AddComponent<Image>();
    return object;
  }
  Vec2 ScreenOf(Vec2 world) { return Camera::Main(engine).WorldToScreenPoint(world); }
  InputSystem& Input() { return engine.System<InputSystem>(); }
  void Tap(Vec2 screen) {
    Input().InjectPointerDown(screen);
    Input().InjectPointerUp(screen);
    engine.RunFrame();
  }

  Engine engine;
  Canvas* canvas = nullptr;
  GameObject* eventSystem = nullptr;
};

}  // namespace qe
