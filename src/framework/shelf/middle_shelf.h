// The column in the middle of the screen: the shelf object stands at the world origin.
#pragma once

#include "engine/document/component_registry.h"
#include "framework/shelf/column_shelf.h"

namespace QuilloryApp::Shelf {

class MiddleShelf : public ColumnShelf {
 public:
  static constexpr qe::DocumentType kDocumentType{"MiddleShelf"};
  static void Describe(qe::Fields<MiddleShelf>& fields) {
    fields.Base<BaseShelf>().Field("itemsSpace", &MiddleShelf::itemsSpace);
  }

  MiddleShelf() { itemsSpace = 0.4f; }

 protected:
  void Start() override;
  bool KillsTweensOnReturn() const override { return true; }
};

}  // namespace QuilloryApp::Shelf
