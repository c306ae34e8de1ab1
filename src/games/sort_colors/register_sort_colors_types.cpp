/*
 * Tells the component registry which slot and outro types of the game exist, under which names,
 * and which of their members a scene document can set. The one public function passes the registry
 * to two helpers, one for the slots and one for the outros. The outros share a template, because
 * they have the same base and the same `slots` field.
 */
#include "games/sort_colors/register_sort_colors_types.h"

#include "framework/base_scene_animation.h"
#include "framework/base_slot.h"
#include "games/sort_colors/color_outros.h"
#include "games/sort_colors/game_sort_colors_asia_slot.h"
#include "games/sort_colors/game_sort_colors_city_slot.h"
#include "games/sort_colors/game_sort_colors_desert_slot.h"
#include "games/sort_colors/game_sort_colors_jungle_slot.h"
#include "games/sort_colors/game_sort_colors_sea_slot.h"
#include "games/sort_colors/game_sort_colors_space_slot.h"

namespace QuilloryApp::GameSortColors {

namespace {

// The strings are the names documents use for types and fields, while the member pointers follow
// the C++ code. Renaming a member therefore needs a change only on the pointer side; changing a
// string breaks the documents that already use it. A new public member stays out of reach of
// documents until it gets a Field line here.
void RegisterSlots(qe::ComponentRegistry& registry) {
  registry.Register<GameSortColorsAsiaSlot>("GameSortColorsAsiaSlot")
      .Base<BaseSlot>()
      .Field("openCoverSound", &GameSortColorsAsiaSlot::openCoverSound)
      .Field("closeCoverSound", &GameSortColorsAsiaSlot::closeCoverSound)
      .Field("coverOpened", &GameSortColorsAsiaSlot::coverOpened)
      .Field("coverClosed", &GameSortColorsAsiaSlot::coverClosed);
  registry.Register<GameSortColorsCitySlot>("GameSortColorsCitySlot")
      .Base<BaseSlot>()
      .Field("coverSound", &GameSortColorsCitySlot::coverSound)
      .Field("coverOpened", &GameSortColorsCitySlot::coverOpened)
      .Field("coverClosed", &GameSortColorsCitySlot::coverClosed);
  registry.Register<GameSortColorsDesertSlot>("GameSortColorsDesertSlot")
      .Base<BaseSlot>()
      .Field("skeleton", &GameSortColorsDesertSlot::skeleton);
  registry.Register<GameSortColorsJungleSlot>("GameSortColorsJungleSlot")
      .Base<BaseSlot>()
      .Field("skeleton", &GameSortColorsJungleSlot::skeleton)
      .Field("tap", &GameSortColorsJungleSlot::tap)
      .Field("enableToTap", &GameSortColorsJungleSlot::enableToTap);
  registry.Register<GameSortColorsSeaSlot>("GameSortColorsSeaSlot")
      .Base<BaseSlot>()
      .Field("openCoverSound", &GameSortColorsSeaSlot::openCoverSound)
      .Field("closeCoverSound", &GameSortColorsSeaSlot::closeCoverSound)
      .Field("cover", &GameSortColorsSeaSlot::cover)
      .Field("slotHolder", &GameSortColorsSeaSlot::slotHolder)
      .Field("skeleton", &GameSortColorsSeaSlot::skeleton);
  // `track` is registered like the other fields, so a document can set the number at which the
  // idle tracks start counting; without a value it stays at 0.
  registry.Register<GameSortColorsSpaceSlot>("GameSortColorsSpaceSlot")
      .Base<BaseSlot>()
      .Field("skeleton", &GameSortColorsSpaceSlot::skeleton)
      .Field("putSound", &GameSortColorsSpaceSlot::putSound)
      .Field("track", &GameSortColorsSpaceSlot::track);
}

// Each outro type with its fields: `slots`, and `outroSound` for the outros that have one.
template <class Outro>
auto RegisterOutro(qe::ComponentRegistry& registry, const char* name) {
  // Returns the registration still open, so that a caller can chain further fields onto it, as the
  // outros with a sound do. The word `template` is required because the type returned by Register
  // depends on Outro; without it the compiler would read the `<` as a comparison.
  return registry.Register<Outro>(name).template Base<BaseSceneAnimation>().Field("slots", &Outro::slots);
}

// `outroSound` is added per type and not in the template, since naming it there would fail to
// compile for an outro without such a member.
void RegisterOutros(qe::ComponentRegistry& registry) {
  RegisterOutro<GameSortColorsAsiaOutro>(registry, "GameSortColorsAsiaOutro");
  RegisterOutro<GameSortColorsCityOutro>(registry, "GameSortColorsCityOutro");
  RegisterOutro<GameSortColorsJungleOutro>(registry, "GameSortColorsJungleOutro");
  RegisterOutro<GameSortColorsDesertOutro>(registry, "GameSortColorsDesertOutro")
      .Field("outroSound", &GameSortColorsDesertOutro::outroSound);
  RegisterOutro<GameSortColorsSeaOutro>(registry, "GameSortColorsSeaOutro")
      .Field("outroSound", &GameSortColorsSeaOutro::outroSound);
  RegisterOutro<GameSortColorsSpaceOutro>(registry, "GameSortColorsSpaceOutro")
      .Field("outroSound", &GameSortColorsSpaceOutro::outroSound);
}

}  // namespace

void RegisterSortColorsTypes(qe::ComponentRegistry& registry) {
  RegisterSlots(registry);
  RegisterOutros(registry);
}

}  // namespace QuilloryApp::GameSortColors
