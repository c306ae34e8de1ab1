/*
 * Looks up the object's own parts once at the start, then uses whichever exist on each press.
 */
#include "shell/widgets/item_click_pointer.h"

void ItemClickPointer::Start() {
  audioSource = GetGameObject().GetComponent<qe::AudioSource>();
  renderer = GetGameObject().GetComponent<qe::SpriteRenderer>();
}

void ItemClickPointer::OnPointerDown(const qe::PointerEventData& /*eventData*/) {
  if (qe::ParticleBurst* burst = particle.Get()) {
    // Moved before it plays, so the burst begins at the picture.
    burst->GetTransform().SetPosition(GetTransform().Position());
    burst->Play();
  }
  if (qe::AudioSource* source = audioSource.Get()) source->Play();
  if (qe::SpriteRenderer* sprite = renderer.Get()) sprite->SetEnabled(false);
}
