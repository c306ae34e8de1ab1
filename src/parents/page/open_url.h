// The page's address buttons. Each opens through the checked URL opener (url_opener.h), so only
// http, https and mailto addresses leave the game, and an empty address opens nothing.
//
// `OpenURL` opens its `url`. `OpenUrlByPlatform` opens the address of the build's store: `urlAmazon`
// for the Amazon store, `urlAndroid` for Google Play, and `urlIOS` for any other build (iPhone,
// desktop). `StageUtils::OpenUrl` opens the address its caller passes. `OpenURL` and
// `OpenUrlByPlatform` press themselves when the button on their object is clicked.
#pragma once

#include <string>
#include <string_view>

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class OpenURL : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"OpenURL"};
  static void Describe(qe::Fields<OpenURL>& fields) { fields.Field("url", &OpenURL::url); }

  std::string url;

  void OnUrlButtonPressed();

 protected:
  void Start() override;
};

class OpenUrlByPlatform : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"OpenUrlByPlatform"};
  static void Describe(qe::Fields<OpenUrlByPlatform>& fields) {
    fields.Field("urlIOS", &OpenUrlByPlatform::urlIOS)
        .Field("urlAndroid", &OpenUrlByPlatform::urlAndroid)
        .Field("urlAmazon", &OpenUrlByPlatform::urlAmazon);
  }

  std::string urlIOS;
  std::string urlAndroid;
  std::string urlAmazon;

  // The address for the build's store.
  const std::string& UrlForPlatform() const;
  void OnUrlButtonPressed();

 protected:
  void Start() override;
};

namespace StageUtils {

class OpenUrl : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"OpenUrl"};

  void OnUrlButtonPressed(std::string_view url);
};

}  // namespace StageUtils
