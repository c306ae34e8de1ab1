/*
 * The session's two enums are registered with the component registry under their type names, each
 * value paired with its member name.
 */
#include "session/session_types.h"

#include "session/level.h"
#include "session/pack.h"

namespace QuilloryHelpers {

// These lists repeat the ones `DescribeEnum` gives in pack.h and level.h, so a new member has to
// be added in both places to be known by the same name. The names are the member names
// ("WildWest"), not the lower-case forms of the helpers ("wild-west"). The reserved pack number 8
// has no entry.
void RegisterSessionTypes(qe::ComponentRegistry& registry) {
  registry.Enum<Pack>("Pack", {{"Arctic", Pack::Arctic},
                               {"Asia", Pack::Asia},
                               {"City", Pack::City},
                               {"Desert", Pack::Desert},
                               {"Jungle", Pack::Jungle},
                               {"Sea", Pack::Sea},
                               {"Space", Pack::Space},
                               {"WildWest", Pack::WildWest},
                               {"None", Pack::None}});
  registry.Enum<Level>("Level", {{"Coloring", Level::Coloring},
                                 {"Memory", Level::Memory},
                                 {"Puzzles", Level::Puzzles},
                                 {"SortAmount", Level::SortAmount},
                                 {"SortColors", Level::SortColors},
                                 {"SortShapes", Level::SortShapes},
                                 {"SortSizes", Level::SortSizes},
                                 {"SortTypes", Level::SortTypes},
                                 {"None", Level::None}});
}

}  // namespace QuilloryHelpers
