// TLS against a loopback server with a certificate of its own: a peer the client can't verify is
// refused, a trusted one is fetched, https redirects are followed up to the cap.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/web/web_client.h"
#include "support/loopback_server.h"

namespace qe::testing {
namespace {

using Kind = Misbehaviour::Kind;

class WebTlsTest : public ::testing::Test {
 protected:
  WebTlsTest() {
    std::filesystem::create_directories(folder / "site");
    WriteFile(folder / "site" / "list.json", "[]");
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    tls = std::make_unique<LoopbackServer>(folder / "site", TlsIdentity{folder / "cert.pem", folder / "key.pem"});
  }
  WebRequestPtr Fetch(const std::string& address) {
    auto request = engine.System<WebClient>().Get(address);
    for (int i = 0; i < 20000 && !request->IsDone(); ++i) {
      engine.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request;
  }
  void Trust() {
    WebClientOptions options;
    options.trustedCertificates = folder / "cert.pem";
    engine.System<WebClient>().Configure(options);
  }

  TempFolder folder;
  std::unique_ptr<LoopbackServer> tls;
  Engine engine;
};

TEST_F(WebTlsTest, APeerThatCantBeVerifiedIsRefused) {
  auto request = Fetch(tls->Url("/list.json"));
  EXPECT_EQ(request->Response().error, WebError::Network) << request->Response().message;
  EXPECT_TRUE(request->Response().body.empty());
}

TEST_F(WebTlsTest, ATrustedPeerIsFetchedAndHttpsRedirectsStopAtTheCap) {
  Trust();
  auto good = Fetch(tls->Url("/list.json"));
  ASSERT_TRUE(good->Response().Succeeded()) << good->Response().message;
  EXPECT_EQ(good->Response().body, "[]");

  tls->Misbehave("/loop", {Kind::RedirectLoop});
  auto loop = Fetch(tls->Url("/loop"));
  EXPECT_EQ(loop->Response().error, WebError::Network);
  EXPECT_EQ(tls->RequestsFor("/loop"), 1 + WebLimits{}.maxRedirects);
}

TEST_F(WebTlsTest, APlainLoopbackServerMayRedirectToHttps) {
  Trust();
  LoopbackServer plain(folder / "site");
  plain.Misbehave("/moved", {Kind::RedirectTo, tls->Url("/list.json")});
  auto request = Fetch(plain.Url("/moved"));
  ASSERT_TRUE(request->Response().Succeeded()) << request->Response().message;
  EXPECT_EQ(request->Response().body, "[]");
  EXPECT_EQ(tls->RequestsFor("/list.json"), 1);
}

}  // namespace
}  // namespace qe::testing
