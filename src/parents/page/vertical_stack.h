// Stacks the active children of its object from the top down, `spacing` apart, and takes their
// total height as its own, every frame after the updates: so an answer that folds out in the help
// centre pushes the entries below it down, and a stack inside a stack (an entry's question and
// answer) grows and shrinks with it. Each child keeps its own x, width and height; its top edge is
// placed.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class VerticalStack : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"VerticalStack"};
  static void Describe(qe::Fields<VerticalStack>& fields) { fields.Field("spacing", &VerticalStack::spacing); }

  float spacing = 0;

  // Places the children now (stacks below it first); returns the stack's height.
  float Apply();

 protected:
  void LateUpdate() override { Apply(); }
};
