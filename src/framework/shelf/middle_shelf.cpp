/*
 * Sets the shelf's world position once; ColumnShelf does the stacking.
 */
#include "framework/shelf/middle_shelf.h"

namespace QuilloryApp::Shelf {

void MiddleShelf::Start() { GetTransform().SetPosition({0, 0, 0}); }

}  // namespace QuilloryApp::Shelf
