// The words of the parents' page (assets/localization/parents-page.json: a record of texts per
// language code): the current language's text of a key, else the English one. `ParentsPageText`
// keeps the text of its object in the current language: when it starts and after every change of
// language. In a right-to-left language its texts align the other way round (left to right, right to left). With a
// `link` id the text is that link ("<link="privacy">Privacy policy</link>", for the page's LinkOpener).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

inline constexpr const char* kParentsPageTable = "parents-page";

// The current language's text of `key`, else the English one; "" for a key neither has.
std::string PageText(std::string_view key);

// Whether the current language is written right to left (Arabic, Hebrew).
bool IsRightToLeftLanguage();

class ParentsPageText : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParentsPageText"};
  static void Describe(qe::Fields<ParentsPageText>& fields) {
    fields.Field("term", &ParentsPageText::term).Field("link", &ParentsPageText::link);
  }

  std::string term;
  std::string link;

  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  qe::Alignment designed_ = qe::Alignment::UpperLeft;  // the alignment the scene gave the text
  qe::Event<>::Id languageListener_ = 0;
};
