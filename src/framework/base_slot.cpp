/*
 * The default installation only logs; it neither tags nor reports the item.
 */
#include "framework/base_slot.h"

#include "engine/core/log.h"

namespace QuilloryApp {

void BaseSlot::InstallItem(qe::GameObject& /*item*/) { qe::Log("BaseSlot item installed"); }

}  // namespace QuilloryApp
