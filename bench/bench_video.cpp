// Drawing cost: a thousand rotated, tinted SVG sprites drawn by the video front end into a 1920×1080
// offscreen software picture, against the same textures copied with plain SDL_RenderCopyEx (the
// floor any SDL front end pays); and SVG rasterisation, first request against a cached one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/video/raster_size.h"
#include "engine/video/textured_quad.h"
#include "engine/video/video_front_end.h"
#include "engine/video/world_drawing.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A small piece of art with a gradient-free outline and fill, written once to the temporary folder.
std::string ArtFile(int variant) {
  const auto file = std::filesystem::temp_directory_path() / ("quillory_bench_art_" + std::to_string(variant) + ".svg");
  std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                         "<circle cx='50' cy='50' r='"
                      << 30 + 4 * variant
                      << "' fill='#fff' stroke='#888' stroke-width='6'/>"
                         "<path d='M50 12 L61 40 L90 40 L66 58 L75 88 L50 70 L25 88 L34 58 L10 40 L39 40 Z' "
                         "fill='#ddd'/></svg>";
  return file.string();
}

std::unique_ptr<qe::VideoFrontEnd> OpenOffscreen(qe::Engine& engine) {
  qe::VideoOptions options;
  options.headless = true;
  options.width = kWidth;
  options.height = kHeight;
  auto opened = qe::VideoFrontEnd::Open(engine, options);
  if (!opened) return nullptr;
  return std::move(*opened);
}

// `count` sprites of four pieces of art, each at a random place, turn, size and tint.
std::vector<qe::SpriteRenderer*> AddSprites(qe::Engine& engine, int count) {
  qe::Random::Seed(7);
  std::vector<qe::SpriteRef> art;
  for (int v = 0; v < 4; ++v) art.push_back(std::make_shared<const qe::Sprite>(qe::Sprite{"art", ArtFile(v), {1, 1}}));
  std::vector<qe::SpriteRenderer*> sprites;
  for (int i = 0; i < count; ++i) {
    auto* sprite = engine.CreateObject("sprite")->AddComponent<qe::SpriteRenderer>();
    sprite->sprite = art[static_cast<std::size_t>(i) % art.size()];
    sprite->color = {qe::Random::Range(0.3f, 1.0f), qe::Random::Range(0.3f, 1.0f), qe::Random::Range(0.3f, 1.0f),
                     qe::Random::Range(0.5f, 1.0f)};
    sprite->sortingOrder = i % 7;
    sprite->GetTransform().SetPosition({qe::Random::Range(-8.0f, 8.0f), qe::Random::Range(-4.5f, 4.5f), 0});
    sprite->GetTransform().SetRotation(qe::Random::Range(0.0f, 360.0f));
    const float scale = qe::Random::Range(0.5f, 1.0f);
    sprite->GetTransform().SetLocalScale({scale, scale, 1});
    sprites.push_back(sprite);
  }
  return sprites;
}

void BM_RenderSprites(benchmark::State& state) {
  qe::Engine engine;
  auto video = OpenOffscreen(engine);
  if (!video) return state.SkipWithError("no offscreen target");
  AddSprites(engine, static_cast<int>(state.range(0)));
  video->Draw();  // rasterised once
  for (auto _ : state) video->Draw();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderSprites)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RawSDLCopy(benchmark::State& state) {
  qe::Engine engine;
  auto video = OpenOffscreen(engine);
  if (!video) return state.SkipWithError("no offscreen target");
  const auto sprites = AddSprites(engine, static_cast<int>(state.range(0)));
  video->Draw();
  const int loads = video->Textures().Loads();
  // The same textures at the same places, worked out once.
  struct Copy {
    SDL_Texture* texture;
    qe::QuadPlacement placement;
    qe::Color tint;
  };
  const qe::Affine2 toScreen = qe::MainCameraView(engine).toScreen;
  std::vector<Copy> copies;
  for (const qe::SpriteRenderer* sprite : sprites) {
    const float step = qe::ScaleStep(sprite->GetTransform().LocalScale().x);
    const SDL_Point raster = qe::RasterSize(sprite->sprite->PixelSize(), kHeight / 10.0f / qe::kPixelsPerUnit * step);
    const qe::Rect local{-0.5f, -0.5f, 1, 1};
    copies.push_back({video->Textures().Get(*sprite->sprite, raster),
                      qe::PlaceQuad(toScreen * sprite->GetTransform().LocalToWorld(), local), sprite->color});
  }
  if (video->Textures().Loads() != loads) return state.SkipWithError("not the textures the front end drew");
  SDL_Renderer* renderer = video->Target().GetRenderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Copy& c : copies) {
      SDL_SetTextureColorMod(c.texture, qe::ColorByte(c.tint.r), qe::ColorByte(c.tint.g), qe::ColorByte(c.tint.b));
      SDL_SetTextureAlphaMod(c.texture, qe::ColorByte(c.tint.a));
      SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.placement.dest, c.placement.angle, nullptr, c.placement.flip);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Also at about the number of sprites of a busy game frame (BM_GameFrame/balloons).
BENCHMARK(BM_RawSDLCopy)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

// Arg 0: every request is the first (a new cache each time, so the file is read and rasterised);
// arg 1: the same request again, answered from the cache.
void BM_SvgRasterise(benchmark::State& state) {
  qe::Engine engine;
  auto video = OpenOffscreen(engine);
  if (!video) return state.SkipWithError("no offscreen target");
  const qe::Sprite sprite{"art", ArtFile(0), {1, 1}};
  const bool cached = state.range(0) == 1;
  qe::SpriteTextures textures(video->Target().GetRenderer());
  for (auto _ : state) {
    if (cached) {
      benchmark::DoNotOptimize(textures.Get(sprite, {200, 200}));
    } else {
      qe::SpriteTextures fresh(video->Target().GetRenderer());
      benchmark::DoNotOptimize(fresh.Get(sprite, {200, 200}));
    }
  }
}
BENCHMARK(BM_SvgRasterise)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
