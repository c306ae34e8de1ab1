/*
 * Folds and unfolds one text, using the text object's own active flag as the only record of the
 * state. Start folds it and sets the arrows to match before it hooks up the click.
 */
#include "parents/page/collapsable_menu.h"

#include <string_view>

#include "engine/audio/clip_library.h"
#include "engine/scene/engine.h"
#include "parents/page/page_click.h"

namespace {

// The clip of a resource path is the one named by its last part.
std::string_view ClipNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void CollapsableMenu::Start() {
  // "sounds/click" is looked up as "click"; a path without a slash would be used whole, because
  // npos + 1 wraps to 0.
  clickSound = GetEngine().System<qe::ClipLibrary>().Get(ClipNameOf(kClickResource));
  audioSource = quillory::parents::EnsureAudioSource(GetGameObject());
  if (qe::GameObject* body = colapsableText.Get()) body->SetActive(false);
  ShowArrows(false);
  quillory::parents::CallOnOwnClick(*this, &CollapsableMenu::OnCollapsableMenuPressed);
}

void CollapsableMenu::ShowArrows(bool shown) {
  if (qe::GameObject* arrow = arrowTextShown.Get()) arrow->SetActive(shown);
  if (qe::GameObject* arrow = arrowTextHidden.Get()) arrow->SetActive(!shown);
}

void CollapsableMenu::OnCollapsableMenuPressed() {
  quillory::parents::PlayClick(audioSource, clickSound);
  qe::GameObject* body = colapsableText.Get();
  if (!body) return;
  // The arrows read the flag after the flip, so they can't disagree with the text.
  body->SetActive(!body->ActiveSelf());
  ShowArrows(body->ActiveSelf());
}
