// The framework's types that scene documents name: the game controller and its rounds, items and
// slots, shelves, shelf animations and the reward.
#pragma once

#include "engine/document/document_type.h"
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

namespace QuilloryApp {

using FrameworkTypes =
    qe::TypeList<Round, BaseGameController, DragAndDropGame, BaseSceneAnimation, BaseGameObject, BaseSlot,
                 BaseDragableObject, DragableSkeletonItem, DragableObject, Shelf::BaseShelf, Shelf::CommonRightShelf,
                 Shelf::MiddleShelf, Shelf::TopShelf, Shelf::GameShelfRight, RightShelfIntro,
                 RightShelfRoundIntroAnimation, RightShelfOutro, MiddleShelfRoundIntroAnimation, MiddleShelfOutro,
                 TopShelfRoundIntro, EndPopupPrefab, Balloons, GameBackgroundPrefab>;

}  // namespace QuilloryApp
