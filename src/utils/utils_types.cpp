/*
 * Ties the utility library's layout components and the ScreenType enum to the names used for them
 * in documents, through one chained call per component. Each field name is paired with a pointer
 * to member, which also gives the registry the field's type. The strings are separate from the C++
 * names: renaming a member makes the compiler ask for a new pointer, but nothing checks the string
 * beside it.
 */
#include "utils/utils_types.h"

#include "utils/inherit_rect_size.h"
#include "utils/relative_streching.h"
#include "utils/screen_type.h"
#include "utils/strech_image.h"
#include "utils/strech_rect_relative_to.h"

namespace StageUtils {

// Covers the same five types as the UtilsTypes list in the header, so a type added to one belongs
// in the other too.
void RegisterUtilsTypes(qe::ComponentRegistry& registry) {
  registry.Enum<ScreenType>(
      "ScreenType",
      {{"Tablet", ScreenType::Tablet}, {"Phone", ScreenType::Phone}, {"LongPhone", ScreenType::LongPhone}});
  registry.Register<StrechImage>("StrechImage")
      .Field("imageToStrech", &StrechImage::imageToStrech)
      .Field("offsetX", &StrechImage::offsetX)
      .Field("offsetY", &StrechImage::offsetY)
      .Field("strechRelativeToWidth", &StrechImage::strechRelativeToWidth)
      .Field("staticWidth", &StrechImage::staticWidth)
      .Field("staticHeight", &StrechImage::staticHeight)
      .Field("considerDeviceRatio", &StrechImage::considerDeviceRatio)
      .Field("relativeRect", &StrechImage::relativeRect);
  registry.Register<StrechRectRelativeTo>("StrechRectRelativeTo")
      .Field("relativeRect", &StrechRectRelativeTo::relativeRect)
      .Field("offsetX", &StrechRectRelativeTo::offsetX)
      .Field("offsetY", &StrechRectRelativeTo::offsetY);
  registry.Register<InheritRectSize>("InheritRectSize")
      .Field("inheritedRect", &InheritRectSize::inheritedRect)
      .Field("inheritWidth", &InheritRectSize::inheritWidth)
      .Field("inheritHeight", &InheritRectSize::inheritHeight)
      .Field("offsetX", &InheritRectSize::offsetX)
      .Field("offsetY", &InheritRectSize::offsetY);
  registry.Register<RelativeStreching>("RelativeStreching")
      .Field("width", &RelativeStreching::width)
      .Field("height", &RelativeStreching::height);
}

}  // namespace StageUtils
