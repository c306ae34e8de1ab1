/*
 * Fills a registry with the engine's own types, so that documents can name them: asset types,
 * enums, abstract bases, records and components with their fields. RegisterEngineTypes is the
 * entry point and calls the helpers by area. Each entry ties a document string to a C++ type or
 * member, and the reader later looks types and fields up by those strings. The strings are thus
 * part of the document format: a member can be renamed in C++ freely, while a changed string makes
 * documents that use the old one fail to load.
 */
#include "engine/document/engine_types.h"

#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/localization/localize.h"
#include "engine/particles/particle_burst.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/ease.h"
#include "engine/ui/alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace qe {

namespace {

// A camera shows 2 × orthographicSize world units: with none, nothing can be seen or touched.
std::optional<std::string> AboveZero(const float& value) {
  // Written as a test for what is allowed, so NaN is refused too, as it compares false. No value
  // means accepted; for -2.5 the message ends in "got -2.5".
  if (value > 0) return std::nullopt;
  std::ostringstream text;
  text << "expected a number above 0, got " << value;
  return text.str();
}

// Maps the names written in documents to enum values. A value added to one of these enums needs an
// entry here too, or documents have no name for it. Names need to be unique within one enum, not
// across them: "UpperLeft" is both an Alignment and a GridCorner.
void RegisterEnums(ComponentRegistry& registry) {
  registry.Enum<Alignment>("Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                         {"UpperCenter", Alignment::UpperCenter},
                                         {"UpperRight", Alignment::UpperRight},
                                         {"MiddleLeft", Alignment::MiddleLeft},
                                         {"MiddleCenter", Alignment::MiddleCenter},
                                         {"MiddleRight", Alignment::MiddleRight},
                                         {"LowerLeft", Alignment::LowerLeft},
                                         {"LowerCenter", Alignment::LowerCenter},
                                         {"LowerRight", Alignment::LowerRight}});
  registry.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
  // The enum is ScaleMode, but the CanvasScaler field that takes it is written "uiScaleMode".
  registry.Enum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                         {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  registry.Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                         {"Bold", FontStyle::Bold},
                                         {"Italic", FontStyle::Italic},
                                         {"BoldAndItalic", FontStyle::BoldAndItalic}});
  registry.Enum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                           {"UpperRight", GridCorner::UpperRight},
                                           {"LowerLeft", GridCorner::LowerLeft},
                                           {"LowerRight", GridCorner::LowerRight}});
  // Linear stands alone; the other ten curves each come as In, Out and InOut, 31 names in all.
  registry.Enum<Ease>("Ease", {{"Linear", Ease::Linear},          {"InSine", Ease::InSine},
                               {"OutSine", Ease::OutSine},        {"InOutSine", Ease::InOutSine},
                               {"InQuad", Ease::InQuad},          {"OutQuad", Ease::OutQuad},
                               {"InOutQuad", Ease::InOutQuad},    {"InCubic", Ease::InCubic},
                               {"OutCubic", Ease::OutCubic},      {"InOutCubic", Ease::InOutCubic},
                               {"InQuart", Ease::InQuart},        {"OutQuart", Ease::OutQuart},
                               {"InOutQuart", Ease::InOutQuart},  {"InQuint", Ease::InQuint},
                               {"OutQuint", Ease::OutQuint},      {"InOutQuint", Ease::InOutQuint},
                               {"InExpo", Ease::InExpo},          {"OutExpo", Ease::OutExpo},
                               {"InOutExpo", Ease::InOutExpo},    {"InCirc", Ease::InCirc},
                               {"OutCirc", Ease::OutCirc},        {"InOutCirc", Ease::InOutCirc},
                               {"InBack", Ease::InBack},          {"OutBack", Ease::OutBack},
                               {"InOutBack", Ease::InOutBack},    {"InElastic", Ease::InElastic},
                               {"OutElastic", Ease::OutElastic},  {"InOutElastic", Ease::InOutElastic},
                               {"InBounce", Ease::InBounce},      {"OutBounce", Ease::OutBounce},
                               {"InOutBounce", Ease::InOutBounce}});
  registry.Enum<GridAxis>("GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  // The two fixed values go with the separate "constraintCount" field of GridLayoutGroup, which
  // holds the number.
  registry.Enum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                   {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                   {"FixedRowCount", GridConstraint::FixedRowCount}});
}

void RegisterWorldTypes(ComponentRegistry& registry) {
  // The third argument is a check on the value. An orthographicSize of 0 is refused with a message
  // instead of giving a camera that shows nothing.
  registry.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize, AboveZero)
      .Field("backgroundColor", &Camera::backgroundColor);

  // The base carries "offset" for both collider types below. It is abstract, so a document can't
  // place a "Collider2D" itself.
  registry.RegisterAbstract<Collider2D>("Collider2D").Field("offset", &Collider2D::offset);
  registry.Register<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
  registry.Register<PolygonCollider2D>("PolygonCollider2D")
      .Base<Collider2D>()
      .Field("points", &PolygonCollider2D::points);
}

// These types draw in two different ways: SkeletonAnimation and ParticleBurst take the sorting
// fields of Renderer, while SkeletonGraphic takes the color and raycast fields of Graphic.
void RegisterAnimationTypes(ComponentRegistry& registry) {
  registry.Register<SkeletonAnimation>("SkeletonAnimation")
      .Base<Renderer>()
      .Field("skeletonData", &SkeletonAnimation::skeletonData)
      .Field("animationName", &SkeletonAnimation::animationName)
      .Field("loop", &SkeletonAnimation::loop);
  // Graphic is named as the base here although RegisterEngineTypes registers it only later, so
  // Base has to accept a type that isn't registered yet.
  registry.Register<SkeletonGraphic>("SkeletonGraphic")
      .Base<Graphic>()
      .Field("skeletonData", &SkeletonGraphic::skeletonData)
      .Field("animationName", &SkeletonGraphic::animationName)
      .Field("loop", &SkeletonGraphic::loop)
      .Field("freeze", &SkeletonGraphic::freeze);
  // Apart from these fields, a document can set "sortingLayerName" and "sortingOrder", which come
  // through Renderer. No checks are attached, so limits on counts or sizes aren't enforced by this
  // registration.
  registry.Register<ParticleBurst>("ParticleBurst")
      .Base<Renderer>()
      .Field("startColor", &ParticleBurst::startColor)
      .Field("sprite", &ParticleBurst::sprite)
      .Field("sheetColumns", &ParticleBurst::sheetColumns)
      .Field("sheetRows", &ParticleBurst::sheetRows)
      .Field("sheetCell", &ParticleBurst::sheetCell)
      .Field("count", &ParticleBurst::count)
      .Field("lifetime", &ParticleBurst::lifetime)
      .Field("speed", &ParticleBurst::speed)
      .Field("speedVariation", &ParticleBurst::speedVariation)
      .Field("direction", &ParticleBurst::direction)
      .Field("spreadAngle", &ParticleBurst::spreadAngle)
      .Field("gravity", &ParticleBurst::gravity)
      .Field("startSize", &ParticleBurst::startSize)
      .Field("endSize", &ParticleBurst::endSize)
      .Field("endAlpha", &ParticleBurst::endAlpha)
      .Field("playOnAwake", &ParticleBurst::playOnAwake);
}

void RegisterAudioTypes(ComponentRegistry& registry) {
  // Plan::Build stores the fields while the objects are still inactive, so an Awake that looks at
  // "playOnAwake" or "clip" finds the document's values.
  registry.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("priority", &AudioSource::priority)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance);
}

void RegisterInterfaceTypes(ComponentRegistry& registry) {
  // Canvas lists its own sorting fields because it has no Renderer base here. They share their
  // names with Renderer's without a clash, since a field is looked up within its type.
  registry.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayerName", &Canvas::sortingLayerName);

  // A component of its own, so a document lists it as a separate entry beside the Canvas.
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

  // "color" and "raycastTarget" aren't repeated here, as they come from Graphic; a Text entry can
  // still set them.
  registry.Register<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("layoutRightToLeft", &Text::layoutRightToLeft);

  // No Graphic base is declared, so a button's look is set on a separate component such as Image,
  // not in the Button entry.
  registry.Register<Button>("Button").Field("interactable", &Button::interactable);
  // Registered without fields: its entry can hold "type" and "enabled", and another key is refused
  // as an unknown field.
  registry.Register<EventSystem>("EventSystem");

  // A record is a value inside a field, not a component. It lets "padding" below be written as an
  // object with the keys "left", "right", "top" and "bottom".
  registry.Record<Padding>("Padding")
      .Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
  registry.Register<GridLayoutGroup>("GridLayoutGroup")
      .Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace

// Call this before reading documents that use engine types; a type name missing from the registry
// is refused as unknown. A new field must not be called "type", "enabled" or "object", because the
// reader takes those keys for itself in component entries or overrides.
void RegisterEngineTypes(ComponentRegistry& registry) {
  // Lets fields name these assets by string. How a name becomes an asset isn't settled here: the
  // scene source is given resolvers for that separately.
  registry.Asset<Sprite>("Sprite");
  registry.Asset<AudioClip>("AudioClip");
  registry.Asset<SkeletonData>("SkeletonData");
  RegisterEnums(registry);
  // Shared by SpriteRenderer, SkeletonAnimation and ParticleBurst, so a field added here becomes
  // available to all three.
  registry.RegisterAbstract<Renderer>("Renderer")
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder);
  RegisterAudioTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterWorldTypes(registry);
  RegisterInterfaceTypes(registry);

  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);

  // Placed through "components" like other types. Position, rotation and scale aren't listed
  // because they come from the object's "transform" key, and Plan::Build applies those before it
  // stores these fields.
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);

  // The base of Text, SkeletonGraphic and Image. The first two have already named it in the
  // helpers above.
  registry.RegisterAbstract<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);

  registry.Register<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect);

  registry.Register<Localize>("Localize").Field("term", &Localize::term);

  // "interactable" is also a field of Button; the two are separate and are set on their own
  // components.
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace qe
