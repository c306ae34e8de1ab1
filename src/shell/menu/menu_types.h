// The paging scroll view, the main menu with its cards and the pack gallery, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "shell/scroll/menu_scrollview.h"
#include "shell/scroll/scroll_options.h"

namespace QuilloryApp {

using MenuTypes = qe::TypeList<StageUtils::CustomScrollView::Orientation, StageUtils::CustomScrollView::ScrollEase,
                               StageUtils::CustomScrollView::MenuScrollview>;

}  // namespace QuilloryApp
