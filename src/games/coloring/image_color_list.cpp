/*
 * Maps each colour to its paint and to its name in documents. The two tables follow the enum in
 * different ways: kPaints is indexed by the colour's number, so its order must match the enum
 * exactly, while DescribeEnum pairs names with values and ColorName searches those pairs. A change
 * to the enum therefore has to be carried into both tables. The array's 47 entries equal the
 * number of `None`, which is how `None` falls just past the end.
 */
#include "games/coloring/image_color_list.h"

#include <array>
#include <cstddef>

namespace QuilloryApp::ColoringGame {

namespace {

// The paints in the order of `Colors`, `None` excluded.
constexpr std::array<qe::Color, 47> kPaints{{
    {0.73f, 0.98f, 1, 1},      // ArcticWhite
    {0.26f, 0.74f, 0.11f, 1},  // ArcticGreen
    {0.96f, 0.22f, 0.38f, 1},  // ArcticRed
    {0.66f, 0.48f, 1, 1},      // ArcticPurple
    {0.97f, 0.84f, 0.11f, 1},  // ArcticYellow
    {0.46f, 0.21f, 0.13f, 1},  // ArcticBrown
    {0.86f, 0.65f, 0.26f, 1},  // CityOrange
    {0.53f, 0.24f, 0.1f, 1},   // CityBrown
    {0.91f, 0.92f, 0.05f, 1},  // CityYellow
    {0.28f, 0.73f, 0.17f, 1},  // CityGreen
    {0.96f, 0.22f, 0.38f, 1},  // CityRed
    {0.73f, 0.98f, 1, 1},      // CityWhite
    {1, 0.17f, 0.26f, 1},      // DesertRed
    {0.4f, 0.24f, 0.1f, 1},    // DesertBrown
    {0, 0.74f, 0.22f, 1},      // DesertGreen
    {0.78f, 0.96f, 0.38f, 1},  // DesertSalad
    {1, 0.49f, 0.18f, 1},      // DesertOrange
    {1, 0.96f, 0.22f, 1},      // DesertYellow
    {1, 0.75f, 0.48f, 1},      // JungleBiege
    {0.54f, 0.24f, 0.07f, 1},  // JungleBrown
    {1, 0.37f, 0.37f, 1},      // JungleRed
    {1, 0.59f, 0.05f, 1},      // JungleOrange
    {0.26f, 0.74f, 0.11f, 1},  // JungleGreen
    {0.91f, 0.92f, 0.05f, 1},  // JungleYellow
    {1, 0.55f, 0.18f, 1},      // SeaOrange
    {1, 0.17f, 0.26f, 1},      // SeaRed
    {1, 0.87f, 0.27f, 1},      // SeaYellow
    {0.22f, 0.66f, 0.94f, 1},  // SeaBlue
    {0.24f, 0.65f, 0.19f, 1},  // SeaGreen
    {1, 0.58f, 0.05f, 1},      // SpaceOrange
    {0.24f, 0.53f, 1, 1},      // SpaceBlue
    {0.61f, 0.96f, 0.98f, 1},  // SpaceCian
    {0.66f, 0.49f, 0.98f, 1},  // SpacePurple
    {1, 0, 0.13f, 1},          // SpaceRed
    {0.91f, 0.92f, 0.05f, 1},  // SpaceYellow
    {0.02f, 0.76f, 0.67f, 1},  // WestBlue
    {0.56f, 0.24f, 0, 1},      // WestBrown
    {0.79f, 0.66f, 0.19f, 1},  // WestYellow
    {0.64f, 0.44f, 0.27f, 1},  // WestLightbrown
    {0.91f, 0.42f, 0.05f, 1},  // WestOrange
    {0.92f, 0.33f, 0.28f, 1},  // WestRed
    {0.03f, 0.7f, 0.67f, 1},   // AsiaBlue
    {0.95f, 0.85f, 0.57f, 1},  // AsiaBiege
    {1, 0.88f, 0.19f, 1},      // AsiaYellow
    {0.84f, 0.28f, 0.28f, 1},  // AsiaRed
    {0.33f, 0.72f, 0.24f, 1},  // AsiaGreen
    {0.52f, 0.34f, 0.1f, 1},   // AsiaBrown
}};

}  // namespace

// SeaBlue is number 27 and gets kPaints[27], which is {0.22, 0.66, 0.94}. Some colours share a
// paint, such as ArcticRed and CityRed, so compare colours by their enum value and never by the
// paint returned here.
qe::Color ImageColorList::GetColor(Colors colour) {
  // The enum is signed. A negative number turns into a huge unsigned one here, so the single upper
  // bound below rejects it as well.
  const auto index = static_cast<std::size_t>(colour);
  // `None` is 47, which is not below the size of 47, so it gives white; AsiaBrown, 46, is the last
  // with a paint.
  return index < kPaints.size() ? kPaints[index] : qe::Color::White();
}

// The parameter has no name because only its type counts: it selects this overload for `Colors`,
// and any value of the enum gets the same full description.
qe::EnumDescription<ImageColorList::Colors> DescribeEnum(ImageColorList::Colors) {
  using Colors = ImageColorList::Colors;
  // The strings are data, not labels: documents store them and ColorName passes them on into the
  // names of the mark sprites. Spellings such as "JungleBiege" and "SpaceCian" must therefore stay
  // as they are, or existing documents and sprites no longer match. `None` is listed too, so a
  // part without an open colour can be written and read.
  return {"ImageColorList.Colors",
          {{"ArcticWhite", Colors::ArcticWhite},
           {"ArcticGreen", Colors::ArcticGreen},
           {"ArcticRed", Colors::ArcticRed},
           {"ArcticPurple", Colors::ArcticPurple},
           {"ArcticYellow", Colors::ArcticYellow},
           {"ArcticBrown", Colors::ArcticBrown},
           {"CityOrange", Colors::CityOrange},
           {"CityBrown", Colors::CityBrown},
           {"CityYellow", Colors::CityYellow},
           {"CityGreen", Colors::CityGreen},
           {"CityRed", Colors::CityRed},
           {"CityWhite", Colors::CityWhite},
           {"DesertRed", Colors::DesertRed},
           {"DesertBrown", Colors::DesertBrown},
           {"DesertGreen", Colors::DesertGreen},
           {"DesertSalad", Colors::DesertSalad},
           {"DesertOrange", Colors::DesertOrange},
           {"DesertYellow", Colors::DesertYellow},
           {"JungleBiege", Colors::JungleBiege},
           {"JungleBrown", Colors::JungleBrown},
           {"JungleRed", Colors::JungleRed},
           {"JungleOrange", Colors::JungleOrange},
           {"JungleGreen", Colors::JungleGreen},
           {"JungleYellow", Colors::JungleYellow},
           {"SeaOrange", Colors::SeaOrange},
           {"SeaRed", Colors::SeaRed},
           {"SeaYellow", Colors::SeaYellow},
           {"SeaBlue", Colors::SeaBlue},
           {"SeaGreen", Colors::SeaGreen},
           {"SpaceOrange", Colors::SpaceOrange},
           {"SpaceBlue", Colors::SpaceBlue},
           {"SpaceCian", Colors::SpaceCian},
           {"SpacePurple", Colors::SpacePurple},
           {"SpaceRed", Colors::SpaceRed},
           {"SpaceYellow", Colors::SpaceYellow},
           {"WestBlue", Colors::WestBlue},
           {"WestBrown", Colors::WestBrown},
           {"WestYellow", Colors::WestYellow},
           {"WestLightbrown", Colors::WestLightbrown},
           {"WestOrange", Colors::WestOrange},
           {"WestRed", Colors::WestRed},
           {"AsiaBlue", Colors::AsiaBlue},
           {"AsiaBiege", Colors::AsiaBiege},
           {"AsiaYellow", Colors::AsiaYellow},
           {"AsiaRed", Colors::AsiaRed},
           {"AsiaGreen", Colors::AsiaGreen},
           {"AsiaBrown", Colors::AsiaBrown},
           {"None", Colors::None}}};
}

std::string_view ColorName(ImageColorList::Colors colour) {
  // The description is built anew on each call and searched from the front, up to 48 pairs for
  // `None`. That suits setting up a pot; think twice before calling it every frame.
  for (const auto& [name, value] : DescribeEnum(colour).values)
    if (value == colour) return name;
  // Reached only by a number cast to `Colors` that has no member, since the list above covers them
  // all. ShowMark then searches for the bare prefix "coloring-mark-".
  return {};
}

}  // namespace QuilloryApp::ColoringGame
