// A headless engine drawn into an offscreen picture, with helpers to build sprites from the SVG
// fixtures and to read drawn pixels back.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/test_sorting_layers.h"
#include "engine/video/video_front_end.h"

namespace qe {

inline std::string FixturePath(const std::string& file) {
  return std::string(QUILLORY_SOURCE_DIR) + "/tests/engine/video/fixtures/" + file;
}

// A sprite from a fixture file, `size` world units large.
inline SpriteRef FixtureSprite(const std::string& file, Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f}) {
  return std::make_shared<const Sprite>(Sprite{file, FixturePath(file), size, pivot});
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return {r, g, b};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A 200×200 offscreen picture by default: 20 pixels per world unit, the origin at pixel (100, 100).
class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestSortingLayers();
    Open(200, 200);
  }

  void Open(int width, int height) {
    VideoOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    auto opened = VideoFrontEnd::Open(engine_, options);
    ASSERT_TRUE(opened) << opened.Message();
    video_ = std::move(*opened);
  }

  SpriteRenderer* AddSprite(const std::string& name, SpriteRef sprite, Color color, std::string layer = "Default",
                            int order = 0) {
    GameObject* object = engine_.CreateObject(name);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    renderer->sortingLayerName = std::move(layer);
    renderer->sortingOrder = order;
    return renderer;
  }

  // Draws the scene as it is and reads the picture back.
  SurfacePtr Drawn() {
    video_->Draw();
    SurfacePtr pixels = video_->Target().ReadPixels();
    EXPECT_TRUE(pixels);
    return pixels;
  }

  Engine engine_;
  std::unique_ptr<VideoFrontEnd> video_;
};

}  // namespace qe
