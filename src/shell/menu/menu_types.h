// The paging scroll view, the main menu with its cards and the pack gallery, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "shell/gallery/gallery_scroll.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_item_clip.h"
#include "shell/menu/menu_item_play_sound.h"
#include "shell/menu/menu_item_prefab.h"
#include "shell/scroll/menu_scrollview.h"
#include "shell/scroll/scroll_options.h"

namespace QuilloryApp {

using MenuTypes = qe::TypeList<StageUtils::CustomScrollView::Orientation, StageUtils::CustomScrollView::ScrollEase,
                               StageUtils::CustomScrollView::MenuScrollview, MainMenu, MenuItemPrefab, MenuItemClip,
                               MenuItemPlaySound, GalleryScroll>;

}  // namespace QuilloryApp
