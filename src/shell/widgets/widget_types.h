// The small components of the menus, the gallery and the games' back button, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "shell/widgets/animation_activator.h"
#include "shell/widgets/back_button_prefab.h"
#include "shell/widgets/escape_function.h"
#include "shell/widgets/gallery_scale.h"
#include "shell/widgets/item_click_pointer.h"
#include "shell/widgets/japanese_menu.h"
#include "shell/widgets/pop_up_animations.h"

using WidgetTypes = qe::TypeList<SceneToReturn, BackButtonPrefab, EscapeFunction, GalleryScale, JapaneseMenu,
                                 AnimationActivator, ItemClickPointer, PopUpAnimations>;
