// Every type of the game that scene documents can name, one entry per part of the game. A new game
// kind lists its classes in its own `<kind>_types.h` and adds that list here.
#pragma once

#include "audio/audio_types.h"
#include "bundles/bundles_types.h"
#include "engine/document/document_type.h"
#include "framework/framework_types.h"
#include "games/coloring/coloring_types.h"
#include "games/memory/memory_types.h"
#include "games/puzzles/puzzles_types.h"
#include "games/sort/amount/sort_amount_types.h"
#include "games/sort/colors/sort_colors_types.h"
#include "games/sort/shapes/sort_shapes_types.h"
#include "games/sort/sizes/sort_sizes_types.h"
#include "games/sort/types/sort_types_types.h"
#include "parents/gate/gate_types.h"
#include "parents/locale/locale_types.h"
#include "parents/notifications/notification_controller.h"
#include "parents/page/page_types.h"
#include "parents/rate_us.h"
#include "session/session_types.h"
#include "shelf/shelf_types.h"
#include "shell/back/back_key_types.h"
#include "shell/menu/menu_item_controller.h"
#include "shell/menu/menu_types.h"
#include "shell/scene_transition.h"
#include "shell/startup/custom_intro_bundles_controller.h"
#include "shell/startup/custom_intro_scene.h"
#include "shell/startup/startup_types.h"
#include "shell/widgets/widget_types.h"
#include "utils/utils_types.h"

namespace quillory {

using GameTypes =
    qe::TypeList<QuilloryHelpers::SessionTypes, StageUtils::UtilsTypes, StageUtils::RateUs, StageUtils::CustomRateUs,
                 StageUtils::NotificationController, StageUtils::SoundManager::Audio::AudioTypes,
                 StageUtils::OriginColorToFade, StageUtils::SceneTransition, QuilloryApp::FrameworkTypes,
                 QuilloryApp::GameSortColors::SortColorsTypes, QuilloryApp::GameSortTypes::SortTypesTypes,
                 QuilloryApp::GameSortShapes::SortShapesTypes, QuilloryApp::GameSortSizes::SortSizesTypes,
                 Zarvino::stage_utils::BackKeyTypes, ParentalGateMathUtils::GateTypes, StageUtils::StartupTypes,
                 WidgetTypes, QuilloryApp::MenuTypes, QuilloryApp::ColoringGame::ColoringTypes,
                 QuilloryApp::MemoryGame::MemoryTypes, QuilloryApp::GameSortAmount::SortAmountTypes,
                 QuilloryApp::PuzzlesGame::PuzzlesTypes, ParentsPageTypes, LocaleTypes, StageUtils::BundlesTypes,
                 BundlesController, CustomIntroScene, MenuItemController, StageUtils::Shelf::ShelfTypes>;

}  // namespace quillory
