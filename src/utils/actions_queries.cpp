// The queries and the picture loader of Actions.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/png_size.h"
#include "engine/scene/engine.h"
#include "utils/actions.h"
#include "utils/jpeg_size.h"

namespace StageUtils {
namespace {

// The file name after the path's last "/", up to its first ".".
std::string TextureName(const std::string& filePath) {
  // A path without "/" is used whole, and a name without "." is kept whole because `find` then
  // gives npos. A name that starts with "." gives an empty text.
  const std::size_t slash = filePath.rfind('/');
  const std::string file = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
  return file.substr(0, file.find('.'));
}

// The bytes decide the format, not the file's extension: PNG is tried first, then JPEG.
std::optional<qe::Vec2> PictureSize(std::string_view bytes) {
  if (auto size = qe::PngSize(bytes)) return size;
  return JpegSize(bytes);
}

}  // namespace

float Actions::AnimationTime(const qe::SkeletonOwner& animator, std::string_view animationName) {
  float length = 0;
  // The loop does not stop at a match, so a later animation of the same name overwrites the
  // length.
  if (animator.skeletonData)
    for (const qe::Animation& animation : animator.skeletonData->animations)
      if (animation.name == animationName) length = animation.duration;
  return length;
}

std::vector<qe::GameObject*> Actions::ChildrenOfGameobject(const qe::GameObject& object) {
  std::vector<qe::GameObject*> children;
  for (qe::Transform* child : object.GetTransform().Children()) children.push_back(&child->GetGameObject());
  return children;
}

void Actions::LoadScene(std::string_view nameOfScene) { qe::Engine::Current().LoadScene(nameOfScene); }

qe::Vec2 Actions::getScreenSizeInPoints(float percentage) {
  // On a screen 800 pixels high, a percentage of 0.25 gives y = 600 from the top, which is 200
  // from the bottom.
  const qe::Vec2 pixels = qe::ScreenPixels(qe::Engine::Current());
  // Screen pixels count from the top-left corner here.
  return qe::Camera::Main().ScreenToWorldPoint({pixels.x * percentage, pixels.y * (1 - percentage)}).Xy();
}

bool Actions::IsObjectInCollider(const qe::GameObject& obj, const qe::GameObject& colliderObject) {
  const auto* own = colliderObject.GetComponent<qe::Collider2D>();
  // Without this check, a missing collider would equal an empty hit below and give true. Only the
  // one collider reported is compared, so another collider reported at that point gives false.
  if (!own) return false;
  const qe::Collider2D* hit = obj.GetEngine().System<qe::Physics2D>().OverlapPoint(obj.GetTransform().Position().Xy());
  return hit == own;
}

std::optional<Texture> Actions::LoadPNG(const std::string& filePath) {
  // With an error code the file check reports failure as false instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(filePath, error)) return std::nullopt;
  std::ifstream file(filePath, std::ios::binary);
  if (!file) return std::nullopt;
  // The whole file is read, in binary so that no byte is changed, but only its size in pixels,
  // name and path go into the result.
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::optional<qe::Vec2> size = PictureSize(bytes);
  if (!size) return std::nullopt;
  return Texture{TextureName(filePath), filePath, static_cast<int>(size->x), static_cast<int>(size->y)};
}

}  // namespace StageUtils
