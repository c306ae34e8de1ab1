/*
 * Finds the keypad by its names, then reads the problem from the digit images elsewhere in the
 * same hierarchy. `ReadShownGate` returns keys and digits together, and `KeysOfSum` turns them
 * into the order of taps. The keys are plain pointers, so a caller that holds them across frames
 * needs its own guard against destroyed objects.
 */
#include "app/script/parental_gate_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "app/script/object_path.h"
#include "engine/ui/image.h"

namespace quillory {
namespace {

constexpr std::string_view kDigitSprite = "gate-digit-";
constexpr int kProblemDigits = 4;

std::vector<qe::GameObject*> AllActiveObjects(qe::Engine& engine) {
  std::vector<qe::GameObject*> all;
  for (qe::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (qe::GameObject* object : scene->AllObjects())
      if (object->ActiveInHierarchy()) all.push_back(object);
  return all;
}

// The ten keys under one parent, index = digit, or nothing when `zero` has no such siblings.
std::optional<std::vector<qe::GameObject*>> KeysBeside(qe::GameObject& zero) {
  const qe::Transform* parent = zero.GetTransform().Parent();
  if (!parent) return std::nullopt;
  std::vector<qe::GameObject*> keys(10, nullptr);
  for (qe::Transform* sibling : parent->Children()) {
    qe::GameObject& object = sibling->GetGameObject();
    const std::string& name = object.Name();
    // The first active sibling for a digit wins; later ones of the same name are ignored.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9' && object.ActiveInHierarchy() && !keys[name[0] - '0'])
      keys[name[0] - '0'] = &object;
  }
  // One missing digit rules the group out, so an unrelated object named "0" is not taken for a
  // keypad.
  if (std::count(keys.begin(), keys.end(), nullptr) > 0) return std::nullopt;
  return keys;
}

bool IsInsideAny(const qe::GameObject& object, const std::vector<qe::GameObject*>& holders) {
  for (const qe::GameObject* holder : holders)
    if (&object == holder || object.GetTransform().IsChildOf(holder->GetTransform())) return true;
  return false;
}

// The digit an image shows through its sprite's name, or nothing.
std::optional<int> ShownDigit(const qe::Image& image) {
  if (!image.sprite || !image.IsActiveAndEnabled()) return std::nullopt;
  const std::string& name = image.sprite->name;
  // The exact length allows one character after the prefix, so a sprite named "gate-digit-12" is
  // not read as a digit.
  if (name.size() != kDigitSprite.size() + 1 || !name.starts_with(kDigitSprite)) return std::nullopt;
  const char digit = name.back();
  if (digit < '0' || digit > '9') return std::nullopt;
  return digit - '0';
}

}  // namespace

std::vector<qe::GameObject*> ShownGate::KeysOfSum() const {
  // Needs all four digits. Digits 4, 7, 3, 8 give 47 + 38 = 85, so the keys 8 and 5 are returned;
  // the largest sum, 198, takes three taps.
  const int sum = (problemDigits[0] * 10 + problemDigits[1]) + (problemDigits[2] * 10 + problemDigits[3]);
  std::vector<qe::GameObject*> taps;
  for (const char digit : std::to_string(sum)) taps.push_back(keys[digit - '0']);
  return taps;
}

qe::Result<ShownGate> ReadShownGate(qe::Engine& engine) {
  const std::vector<qe::GameObject*> all = AllActiveObjects(engine);
  for (qe::GameObject* object : all) {
    if (object->Name() != "0") continue;
    auto keys = KeysBeside(*object);
    if (!keys) continue;
    // The search starts at the root because the problem line need not lie under the keys' own
    // parent.
    qe::GameObject& gate = object->GetTransform().Root()->GetGameObject();
    std::vector<std::pair<float, int>> shown;  // screen x, digit
    for (qe::Image* image : gate.GetComponentsInChildren<qe::Image>()) {
      const auto digit = ShownDigit(*image);
      // Digit pictures on the keys or below them would otherwise be counted as part of the
      // problem.
      if (!digit || IsInsideAny(image->GetGameObject(), *keys)) continue;
      const auto point = TouchPointOf(engine, image->GetGameObject());
      if (point) shown.emplace_back(point->x, *digit);
    }
    // The first full keypad decides: a wrong count of digits ends the reading without trying
    // another group.
    if (static_cast<int>(shown.size()) != kProblemDigits)
      return qe::Failure{"the parental gate's problem line shows " + std::to_string(shown.size()) + " digits, not " +
                         std::to_string(kProblemDigits)};
    // Pairs sort by x first, which gives the reading order whatever the order in the hierarchy.
    std::sort(shown.begin(), shown.end());
    ShownGate read{std::move(*keys), {}};
    for (const auto& [x, digit] : shown) read.problemDigits.push_back(digit);
    return read;
  }
  return qe::Failure{std::string("no parental gate is there (no keys named 0 to 9 side by side)")};
}

}  // namespace quillory
