// The shelf button of a menu screen. It waits below the screen's edge and checks every 3 s whether the
// catalogue has an app worth showing (one that is not installed) and the badge has loaded; then it
// shows the first app's icon, plays the badge's jingle and rises. A tap asks the parental gate, and a
// passed gate opens "ShelfScene".
//
// The checks stop only once the button has really risen: a check that finds the catalogue ready but
// the first app's icon not yet cached keeps checking, so the button comes up as soon as it can.
#pragma once

#include <string>

#include "audio/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shelf/shelf_item_info.h"

class ShelfCanvasController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfCanvasController"};
  static constexpr float kCheckSeconds = 3;
  static constexpr float kJingleDelaySeconds = 0.5f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kTabletScale = 0.7f;
  static constexpr float kPhoneScale = 0.82f;
  static constexpr const char* kClickClip = "click";
  static constexpr const char* kBadgeClip = "badge";
  static constexpr const char* kShelfScene = "ShelfScene";

  static void Describe(qe::Fields<ShelfCanvasController>& fields) {
    fields.Field("shelfButtonRectTransform", &ShelfCanvasController::shelfButtonRectTransform)
        .Field("image", &ShelfCanvasController::image)
        .Field("badge", &ShelfCanvasController::badge);
  }

  float _timer = kCheckSeconds;  // NOLINT(readability-identifier-naming)
  qe::Weak<StageUtils::SoundManager::Audio::AudioController> audioController;
  qe::AudioClipRef clickSound;
  qe::Weak<qe::RectTransform> shelfButtonRectTransform;
  qe::Weak<qe::Image> image;
  qe::Weak<qe::Image> badge;
  bool badgeShown = false;
  static qe::Weak<ShelfCanvasController> instance;

  virtual void CheckForShelf();
  virtual void ChangeSceneWithTransition(std::string sceneName);
  void OnShelfButtonPressed();
  void HideShelf();

 protected:
  void Start() override;
  void Update() override;

 private:
  qe::Routine ShowShelf(StageUtils::Shelf::ShelfItemInfoPtr app);

  bool rising_ = false;  // from the first found icon until the button is up
};
