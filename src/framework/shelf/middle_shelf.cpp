#include "framework/shelf/middle_shelf.h"

namespace QuilloryApp::Shelf {

void MiddleShelf::Start() { transform().SetPosition({0, 0, 0}); }

}  // namespace QuilloryApp::Shelf
