// The column on the right screen edge, which slides in with the game's intro and out with its
// outro. Its positions are computed when it wakes: shown, its picture's right side on the screen
// edge (further left on a long phone); hidden, just outside the edge.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/tween/ease.h"
#include "framework/shelf/column_shelf.h"

namespace QuilloryApp::Shelf {

class CommonRightShelf : public ColumnShelf {
 public:
  static constexpr qe::DocumentType kDocumentType{"CommonRightShelf"};
  static void Describe(qe::Fields<CommonRightShelf>& fields) {
    fields.Base<BaseShelf>()
        .Field("soundAppear", &CommonRightShelf::soundAppear)
        .Field("soundDisappear", &CommonRightShelf::soundDisappear)
        .Field("itemsSpace", &CommonRightShelf::itemsSpace);
  }

  qe::AudioClipRef soundAppear;
  qe::AudioClipRef soundDisappear;
  qe::Vec3 visiblePosition{};
  qe::Vec3 hiddenPosition{};

  void ShowShelf(bool withAnimation);
  void HideShelf(bool withAnimation);

 protected:
  void Awake() override;
  // A returned item's running tweens go on: the new move joins them.
  bool KillsTweensOnReturn() const override { return false; }

 private:
  void MoveShelf(qe::Vec3 to, bool withAnimation, const qe::AudioClipRef& sound, qe::Ease ease);
};

}  // namespace QuilloryApp::Shelf
