// Shipped templates with stand-in pictures and clips: every sprite name resolves to a picture made
// in code (digit sprites 1 × 1.4 units, others 1 × 1) and every clip name to a short tone, so a test
// exercises a template's objects and fields apart from its art, which the scene tests check.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/test_clips.h"
#include "engine/document/document_scene_source.h"
#include "engine/render/sprite.h"

namespace qe::testing {

inline void UseStandInAssets(DocumentSceneSource& documents) {
  documents.SetAssetResolver<Sprite>([](std::string_view name) {
    return MakeSprite(std::string(name), name.find("digit") != std::string_view::npos ? Vec2{1, 1.4f} : Vec2{1, 1});
  });
  documents.SetAssetResolver<AudioClip>([](std::string_view name) { return ToneClip(std::string(name), 0.2); });
}

}  // namespace qe::testing
