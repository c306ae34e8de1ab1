// The picture of a sorting game's item is its child "item-1": the slots carry it into place. An item
// without one could never finish its placing tween, so the slot reports it at once instead.
#pragma once

#include "engine/scene/game_object.h"
#include "framework/base_slot.h"

namespace QuilloryApp {

// The item's "item-1". Without one: logs it, tags the item "installed" and reports it to the slot's
// controller at once (so the round still ends), and answers null.
qe::GameObject* PictureOrReport(BaseSlot& slot, qe::GameObject& item);

}  // namespace QuilloryApp
