// The state of a drag-and-drop item, carried by its scene object's tag. Every game scene declares
// these three tags.
#pragma once

namespace QuilloryApp::ItemTags {

inline constexpr const char* kFree = "free";            // on the shelf, may be picked up
inline constexpr const char* kDragging = "dragging";    // held by the finger
inline constexpr const char* kInstalled = "installed";  // placed in its slot

}  // namespace QuilloryApp::ItemTags
