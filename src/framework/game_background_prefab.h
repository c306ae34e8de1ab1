// Shows the current biome's background picture: the sprite of `backgroundImages` named by the pack's
// string form followed by "-background" (a type suffix in parentheses is ignored; the last match
// wins). Without a match the renderer shows nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace QuilloryApp {

class GameBackgroundPrefab : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameBackgroundPrefab"};
  static void Describe(qe::Fields<GameBackgroundPrefab>& fields) {
    fields.Field("backgroundImages", &GameBackgroundPrefab::backgroundImages);
  }

  std::vector<qe::SpriteRef> backgroundImages;

  // The last sprite whose name (without a " (Type)" suffix) is `key`, or null.
  static qe::SpriteRef FindBackground(const std::vector<qe::SpriteRef>& images, std::string_view key);

 protected:
  void Start() override;
};

}  // namespace QuilloryApp
