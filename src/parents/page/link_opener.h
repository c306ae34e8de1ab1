// Opens the links of the rich text on its object ("<link="privacy">Privacy policy</link>"), or a link
// id a button passes. The ids and their addresses are page_addresses.h's. After an opening (also of
// an id with no address) further ones are ignored for a second, so a double tap opens once.
//
// Which link a click hits: the texts are laid out by the renderer, so the text's rectangle is shared
// out by characters: its lines ("\n") share the height evenly, and each character of the line under
// the pointer takes an equal part of the width. Exact for a text that is one link (the page's texts
// are), close for a line of several.
#pragma once

#include <string>
#include <string_view>

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class LinkOpener : public qe::Component, public qe::PointerClickHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"LinkOpener"};
  static constexpr float kLockSeconds = 1;

  bool canOpenUrl = true;

  void OnPointerClick(const qe::PointerEventData& eventData) override;
  void OnLinkPressed(std::string_view urlID);

  // The link id at a screen point of the text on this object; "" for none.
  std::string LinkAt(qe::Vec2 screenPoint) const;

 private:
  qe::Routine OpenLink(std::string urlID);
};
