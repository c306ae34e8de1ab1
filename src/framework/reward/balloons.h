// The celebration layer of the reward: a dark cover over the game, balloons rising every 0.5 s and
// the biome's item every 4.5 s, and balloons that pop with a burst of their colour when tapped.
// Each balloon template's root is named by its colour key ("blue", "green", "pink", "purple", "red",
// "yellow"); `itemList` holds one floating item per biome in pack value order (Arctic first).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/particles/particle_burst.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace QuilloryApp {

class Balloons : public qe::Component, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"Balloons"};
  static void Describe(qe::Fields<Balloons>& fields) {
    fields.Field("balloonList", &Balloons::balloonList)
        .Field("itemList", &Balloons::itemList)
        .Field("particle", &Balloons::particle)
        .Field("coverLayer", &Balloons::coverLayer)
        .Field("bubbleSound", &Balloons::bubbleSound)
        .Field("colors", &Balloons::colors)
        .Field("timeToNextBallon", &Balloons::timeToNextBallon)
        .Field("timeToNextItem", &Balloons::timeToNextItem);
  }

  std::vector<qe::PrefabRef> balloonList;
  std::vector<qe::PrefabRef> itemList;
  qe::Weak<qe::ParticleBurst> particle;
  qe::Weak<qe::GameObject> coverLayer;
  float lastBalloonX = 0;
  qe::AudioClipRef bubbleSound;
  std::map<std::string, qe::Color> colors = DefaultColors();
  float timeToNextBallon = 0.5f;
  float timeToNextItem = 4.5f;
  float timeCounter = 0;
  float timeCounterItem = 0;
  qe::PrefabRef itemSelected;

  // Pops a balloon hit by the press; anything else does nothing.
  void OnPointerDown(const qe::PointerEventData& eventData) override;

  static std::map<std::string, qe::Color> DefaultColors();
  // The entry of `itemList` for the stored "Biom" value: "1" … "8" stand for the biomes in menu
  // order (Space first); anything else gives entry 0.
  static int ItemIndexForBiom(std::string_view biom);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Sends an instance of `prefab` up from below the view over `seconds`; destroyed at the top. The
  // instance carries the name of the template's root, so a balloon keeps its colour key.
  void SendUp(const qe::PrefabRef& prefab, float seconds);
};

}  // namespace QuilloryApp
