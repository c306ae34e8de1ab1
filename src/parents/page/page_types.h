// The parents' page's components, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "parents/page/button_switcher.h"
#include "parents/page/clear_cache.h"
#include "parents/page/collapsable_menu.h"
#include "parents/page/for_parents_controller.h"
#include "parents/page/link_opener.h"
#include "parents/page/open_url.h"
#include "parents/page/page_texts.h"
#include "parents/page/parental_page_menu.h"
#include "parents/page/settings_controller.h"
#include "parents/page/vertical_stack.h"

using ParentsPageTypes = qe::TypeList<ForParentsController, ParentalPageMenu, SettingsController, ButtonSwitcher,
                                      CollapsableMenu, LinkOpener, OpenURL, OpenUrlByPlatform, StageUtils::OpenUrl,
                                      ClearCache, ParentsPageText, VerticalStack>;
