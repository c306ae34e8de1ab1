/*
 * Tells the component registry which framework types exist, what each is called in scene documents
 * and which members a scene may set. RegisterFrameworkTypes is the entry and runs one helper per
 * group: controllers, items and slots, shelves, shelf animations, reward. Each field string is
 * tied to a member pointer, so the string is the contract with the documents while the member is
 * the C++ side. A type names its parent through Base and lists only the fields it adds.
 */
#include "framework/register_framework_types.h"

#include "framework/animations/middle_shelf_outro.h"
#include "framework/animations/middle_shelf_round_intro_animation.h"
#include "framework/animations/right_shelf_intro.h"
#include "framework/animations/right_shelf_outro.h"
#include "framework/animations/right_shelf_round_intro_animation.h"
#include "framework/animations/top_shelf_round_intro.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/base_scene_animation.h"
#include "framework/base_slot.h"
#include "framework/drag_and_drop_game.h"
#include "framework/dragable_object.h"
#include "framework/dragable_skeleton_item.h"
#include "framework/game_background_prefab.h"
#include "framework/reward/balloons.h"
#include "framework/reward/end_popup_prefab.h"
#include "framework/round.h"
#include "framework/shelf/common_right_shelf.h"
#include "framework/shelf/game_shelf_right.h"
#include "framework/shelf/middle_shelf.h"
#include "framework/shelf/top_shelf.h"

namespace {

using namespace QuilloryApp;
using namespace QuilloryApp::Shelf;

// The strings are document keys, odd spellings such as "ShulleRounds" and "roundOutroAnimaiton"
// included. Changing one here without changing the scenes that use it cuts the link between the
// stored value and its member.
void RegisterController(qe::ComponentRegistry& registry) {
  // Round is a plain struct and not a component, so it is entered as a record.
  registry.Record<Round>("Round").Field("items", &Round::items);
  registry.RegisterAbstract<BaseGameController>("BaseGameController")
      .Field("ShulleRounds", &BaseGameController::ShulleRounds)
      .Field("itemsForRounds", &BaseGameController::itemsForRounds)
      .Field("backgroundMusic", &BaseGameController::backgroundMusic)
      .Field("shelf", &BaseGameController::shelf)
      .Field("introAnimation", &BaseGameController::introAnimation)
      .Field("outroAnimation", &BaseGameController::outroAnimation)
      .Field("roundIntroAnimation", &BaseGameController::roundIntroAnimation)
      .Field("roundOutroAnimaiton", &BaseGameController::roundOutroAnimaiton)
      .Field("hintSprite", &BaseGameController::hintSprite)
      .Field("hintActualSprite", &BaseGameController::hintActualSprite)
      .Field("backgrounds", &BaseGameController::backgrounds)
      .Field("endPopUpPrefab", &BaseGameController::endPopUpPrefab)
      .Field("endBalloonsPrefab", &BaseGameController::endBalloonsPrefab)
      .Field("fanFarsShort", &BaseGameController::fanFarsShort)
      .Field("hintInterval", &BaseGameController::hintInterval)
      .Field("fadeAnimaitonTime", &BaseGameController::fadeAnimaitonTime)
      .Field("tapAniamtionTime", &BaseGameController::tapAniamtionTime);
  // Adds no fields of its own; what a scene sets on it comes from the BaseGameController list
  // above.
  registry.Register<DragAndDropGame>("DragAndDropGame").Base<BaseGameController>();
  // The parent of the shelf animations registered further down, which is one reason this helper
  // runs before RegisterShelfAnimations.
  registry.RegisterAbstract<BaseSceneAnimation>("BaseSceneAnimation")
      .Field("gameController", &BaseSceneAnimation::gameController);
}

// BaseGameObject comes first because the slot and both families of draggables build on it, and
// BaseDragableObject comes before the skeleton item that extends it.
void RegisterItemsAndSlots(qe::ComponentRegistry& registry) {
  registry.RegisterAbstract<BaseGameObject>("BaseGameObject")
      .Field("identifier", &BaseGameObject::identifier)
      .Field("gameController", &BaseGameObject::gameController);
  registry.Register<BaseSlot>("BaseSlot").Base<BaseGameObject>();
  registry.Register<BaseDragableObject>("BaseDragableObject")
      .Base<BaseGameObject>()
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
  // Only the skeleton is new here; slots, sounds and markers come from BaseDragableObject.
  registry.Register<DragableSkeletonItem>("DragableSkeletonItem")
      .Base<BaseDragableObject>()
      .Field("skeleton", &DragableSkeletonItem::skeleton);
  // Derives from BaseGameObject and not from BaseDragableObject, so objectOnScene, initObject and
  // delta are listed again, bound to this class's own members. The saved layer and order are left
  // out because StartDrag fills them at run time. The same four fields appear in
  // DragableObject::Describe, so a field added to one list has to be added to the other to keep
  // them alike.
  registry.Register<DragableObject>("DragableObject")
      .Base<BaseGameObject>()
      .Field("objectOnScene", &DragableObject::objectOnScene)
      .Field("initObject", &DragableObject::initObject)
      .Field("endPosition", &DragableObject::endPosition)
      .Field("delta", &DragableObject::delta);
}

// BaseShelf is entered as a concrete type, unlike the abstract controller and animation bases.
// Three shelves extend it, and each lists its own itemsSpace because the base entry has no fields.
void RegisterShelves(qe::ComponentRegistry& registry) {
  registry.Register<BaseShelf>("BaseShelf");
  registry.Register<CommonRightShelf>("CommonRightShelf")
      .Base<BaseShelf>()
      .Field("soundAppear", &CommonRightShelf::soundAppear)
      .Field("soundDisappear", &CommonRightShelf::soundDisappear)
      .Field("itemsSpace", &CommonRightShelf::itemsSpace);
  registry.Register<MiddleShelf>("MiddleShelf").Base<BaseShelf>().Field("itemsSpace", &MiddleShelf::itemsSpace);
  registry.Register<TopShelf>("TopShelf").Base<BaseShelf>().Field("itemsSpace", &TopShelf::itemsSpace);
  // Has no Base entry, so nothing of BaseShelf is registered for it.
  registry.Register<GameShelfRight>("GameShelfRight").Field("itemsSpace", &GameShelfRight::itemsSpace);
}

// All of these share the gameController field of BaseSceneAnimation; MiddleShelfOutro alone adds
// fields.
void RegisterShelfAnimations(qe::ComponentRegistry& registry) {
  registry.Register<RightShelfIntro>("RightShelfIntro").Base<BaseSceneAnimation>();
  registry.Register<RightShelfRoundIntroAnimation>("RightShelfRoundIntroAnimation").Base<BaseSceneAnimation>();
  registry.Register<RightShelfOutro>("RightShelfOutro").Base<BaseSceneAnimation>();
  registry.Register<MiddleShelfRoundIntroAnimation>("MiddleShelfRoundIntroAnimation").Base<BaseSceneAnimation>();
  registry.Register<MiddleShelfOutro>("MiddleShelfOutro")
      .Base<BaseSceneAnimation>()
      .Field("slots", &MiddleShelfOutro::slots)
      .Field("outroSound", &MiddleShelfOutro::outroSound);
  registry.Register<TopShelfRoundIntro>("TopShelfRoundIntro").Base<BaseSceneAnimation>();
}

void RegisterReward(qe::ComponentRegistry& registry) {
  registry.Register<EndPopupPrefab>("EndPopupPrefab")
      .Field("buttonNext", &EndPopupPrefab::buttonNext)
      .Field("buttonReplay", &EndPopupPrefab::buttonReplay)
      .Field("fanfars", &EndPopupPrefab::fanfars);
  // Only the values a scene provides are listed. The two time counters, lastBalloonX and
  // itemSelected are working state that Balloons changes while it runs.
  registry.Register<Balloons>("Balloons")
      .Field("balloonList", &Balloons::balloonList)
      .Field("itemList", &Balloons::itemList)
      .Field("particle", &Balloons::particle)
      .Field("coverLayer", &Balloons::coverLayer)
      .Field("bubbleSound", &Balloons::bubbleSound)
      .Field("colors", &Balloons::colors)
      .Field("timeToNextBallon", &Balloons::timeToNextBallon)
      .Field("timeToNextItem", &Balloons::timeToNextItem);
  registry.Register<GameBackgroundPrefab>("GameBackgroundPrefab")
      .Field("backgroundImages", &GameBackgroundPrefab::backgroundImages);
}

}  // namespace

// In this order each base is registered before the types that name it, also across helpers:
// BaseSceneAnimation goes in with the controllers, ahead of the shelf animations. Keep that when
// adding a type or moving a call.
void RegisterFrameworkTypes(qe::ComponentRegistry& registry) {
  RegisterController(registry);
  RegisterItemsAndSlots(registry);
  RegisterShelves(registry);
  RegisterShelfAnimations(registry);
  RegisterReward(registry);
}
