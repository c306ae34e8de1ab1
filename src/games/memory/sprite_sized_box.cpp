/*
 * Fits a box collider to an object's sprite, wherever the sprite's pivot lies.
 */
#include "games/memory/sprite_sized_box.h"

#include "engine/render/sprite_renderer.h"

namespace QuilloryApp::MemoryGame {

qe::BoxCollider2D& AddSpriteSizedBox(qe::GameObject& object) {
  auto* box = object.AddComponent<qe::BoxCollider2D>();
  const auto* renderer = object.GetComponent<qe::SpriteRenderer>();
  if (const qe::Sprite* sprite = renderer ? renderer->sprite.get() : nullptr) {
    box->size = sprite->size;
    // A centred pivot gives no offset; a pivot of (0, 0) on a 2 × 4 sprite moves the box by (1,
    // 2).
    box->offset = {(0.5f - sprite->pivot.x) * sprite->size.x, (0.5f - sprite->pivot.y) * sprite->size.y};
  }
  return *box;
}

}  // namespace QuilloryApp::MemoryGame
