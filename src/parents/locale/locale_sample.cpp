/*
 * The order of the steps matters: the code is stored first, since the path is then resolved for
 * it, and the sprite's name comes from that path.
 */
#include "parents/locale/locale_sample.h"

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "parents/locale/locale.h"

void LocaleSample::OnButtonPressed(std::string_view code) {
  Locale::SetShortCode(code);
  const std::string path = Locale::LocalizedPathForResources(kSampleResource);
  qe::Log(path);
  if (qe::Image* image = tempImage.Get())
    image->sprite = GetEngine().System<qe::SpriteLibrary>().Get(Locale::SpriteNameOfResource(path));
}
