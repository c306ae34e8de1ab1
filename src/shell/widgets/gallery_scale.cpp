/*
 * Starts an endless back-and-forth tween on the object's transform; having no end of its own, it
 * is killed in OnDestroy.
 */
#include "shell/widgets/gallery_scale.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

void GalleryScale::Start() {
  GetEngine()
      .System<qe::TweenManager>()
      .Scale(GetTransform(), qe::Vec3{scale, scale, 0}, duration)
      .SetEase(ease)
      .SetLoops(-1, qe::LoopType::Yoyo);
}

void GalleryScale::OnDestroy() { GetEngine().System<qe::TweenManager>().Kill(GetTransform()); }
