// A draggable item of the sorting games: it knows its right slot, follows the finger with a short
// lag, answers whether it is near its slot (while moving) or inside a slot's box (on release), and
// shakes when dropped on a wrong slot. Its state is its object's tag ("free", "dragging",
// "installed").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_id.h"
#include "framework/base_game_object.h"
#include "framework/check_result.h"

namespace QuilloryApp {

class BaseDragableObject : public BaseGameObject {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseDragableObject"};
  static void Describe(qe::Fields<BaseDragableObject>& fields) {
    fields.Base<BaseGameObject>()
        .Field("objectOnScene", &BaseDragableObject::objectOnScene)
        .Field("initObject", &BaseDragableObject::initObject)
        .Field("rightSlot", &BaseDragableObject::rightSlot)
        .Field("allSlots", &BaseDragableObject::allSlots)
        .Field("delta", &BaseDragableObject::delta)
        .Field("soundAppear", &BaseDragableObject::soundAppear)
        .Field("soundRight", &BaseDragableObject::soundRight)
        .Field("soundGet", &BaseDragableObject::soundGet)
        .Field("soundWrong", &BaseDragableObject::soundWrong)
        .Field("sfxSounds", &BaseDragableObject::sfxSounds);
  }

  qe::Weak<qe::GameObject> objectOnScene;  // the placeholder in the right slot; hidden at start
  qe::Weak<qe::GameObject> initObject;     // a marker of the item's home; hidden at start
  qe::Weak<qe::GameObject> rightSlot;
  std::vector<qe::Weak<qe::GameObject>> allSlots;
  std::vector<qe::Weak<qe::GameObject>> wrongSlots;  // filled at start
  qe::Vec3 delta{};                                  // offset from the finger while dragged
  int orderInLayer = 0;
  std::string layerName;
  qe::AudioClipRef soundAppear;
  qe::AudioClipRef soundRight;
  qe::AudioClipRef soundGet;
  qe::AudioClipRef soundWrong;
  std::vector<qe::AudioClipRef> sfxSounds;
  qe::Uid128 uid{};  // of the running wrong animation

  // Rigth within 0.5 (x and y) of the right slot's position, else None.
  virtual CheckResult CheckOnMove();
  // Rigth inside the right slot's box, else Wrong inside a wrong slot's box, else None.
  virtual CheckResult CheckOnRelease();

  void StartDrag(qe::Vec3 position);
  void Drag(qe::Vec3 position);
  // A shake of 0.4 s with the wrong sound; the caller chains its completion.
  qe::Sequence WrongAnimation();
  void ShowShadow();
  // Flies back to `initObject` when there is one; always tags the item "free".
  void CancelDrag(qe::Vec3 position);

 protected:
  void Start() override;

 private:
  void SetShadowsOpacity(float opacity);
};

}  // namespace QuilloryApp
