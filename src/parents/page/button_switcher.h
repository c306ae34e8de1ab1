// The music switch: a track (the switch's own object, tinted by the state) and a knob that sits at
// +|x| of its laid-out anchored position when on and at −|x| when off, both moving in 0.1 s. It
// comes up in the state of the music (on unless muted) and flips on every press of its own button.
// It listens to its button from Awake, so its flip comes before any handler added when the page
// starts (the settings' reading of the switch).
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class ButtonSwitcher : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ButtonSwitcher"};
  static void Describe(qe::Fields<ButtonSwitcher>& fields) { fields.Field("switcher", &ButtonSwitcher::switcher); }

  static constexpr float kMoveSeconds = 0.1f;
  static constexpr qe::Color kOnColor{0.48235294f, 0.4509804f, 0.6431373f, 1};   // RGB 123, 115, 164
  static constexpr qe::Color kOffColor{0.8666667f, 0.85882354f, 0.9019608f, 1};  // RGB 221, 219, 230

  qe::Weak<qe::RectTransform> switcher;  // the knob
  qe::Weak<qe::Image> switcherBg;        // the track
  bool isSwitcherOn = true;
  qe::Vec2 switcherOnPosition;

  void OnButtonSwitcherPressed();
  void MoveTheSwitcher(bool on);

 protected:
  void Awake() override;
  void Start() override;
};
