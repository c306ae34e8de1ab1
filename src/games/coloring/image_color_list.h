// The target colour of a colourable part, or the colour of a paint pot. A part that is already
// coloured holds `None`. The numbers are fixed: pictures name the colours and keep their order.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace QuilloryApp::ColoringGame {

class ImageColorList : public qe::Component {
 public:
  enum class Colors : std::int32_t {
    ArcticWhite,
    ArcticGreen,
    ArcticRed,
    ArcticPurple,
    ArcticYellow,
    ArcticBrown,
    CityOrange,
    CityBrown,
    CityYellow,
    CityGreen,
    CityRed,
    CityWhite,
    DesertRed,
    DesertBrown,
    DesertGreen,
    DesertSalad,
    DesertOrange,
    DesertYellow,
    JungleBiege,
    JungleBrown,
    JungleRed,
    JungleOrange,
    JungleGreen,
    JungleYellow,
    SeaOrange,
    SeaRed,
    SeaYellow,
    SeaBlue,
    SeaGreen,
    SpaceOrange,
    SpaceBlue,
    SpaceCian,
    SpacePurple,
    SpaceRed,
    SpaceYellow,
    WestBlue,
    WestBrown,
    WestYellow,
    WestLightbrown,
    WestOrange,
    WestRed,
    AsiaBlue,
    AsiaBiege,
    AsiaYellow,
    AsiaRed,
    AsiaGreen,
    AsiaBrown,
    None,
  };

  static constexpr qe::DocumentType kDocumentType{"ImageColorList"};
  static void Describe(qe::Fields<ImageColorList>& fields) { fields.Field("imageColor", &ImageColorList::imageColor); }

  Colors imageColor = Colors::ArcticWhite;

  // The paint of `colour`, opaque; `None` and any value above the last paint give white.
  static qe::Color GetColor(Colors colour);
};

// Documents write the colours by their member names ("AsiaBlue", "None").
qe::EnumDescription<ImageColorList::Colors> DescribeEnum(ImageColorList::Colors);
// The name documents give `colour` ("AsiaBlue", "None"), which asset names carry too; empty for a
// value outside `Colors`.
std::string_view ColorName(ImageColorList::Colors colour);

}  // namespace QuilloryApp::ColoringGame
