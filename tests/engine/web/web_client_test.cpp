#include "engine/web/web_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>

#include "web_test_fixture.h"

namespace qe::testing {
namespace {

using Kind = Misbehaviour::Kind;

class WebClientTest : public WebFixture {
 protected:
  WebClientTest() {
    WriteSiteFile("list.json", R"([{"name": "a.bundle", "crc": "1"}])");
    WriteSiteFile("blob.bin", std::string(4000, 'b'));
  }
  std::filesystem::path Destination() const { return Folder() / "kept.bin"; }
  bool TemporaryLeft() const { return std::filesystem::exists(Folder() / "kept.bin.part"); }
};

TEST_F(WebClientTest, GetsIntoMemoryWithTheFixedUserAgentAndNoCookies) {
  server.Misbehave("/list.json", {Kind::SetCookie});
  for (int i = 0; i < 2; ++i) {
    auto request = Client().Get(server.Url("/list.json"));
    Await(request);
    ASSERT_TRUE(request->Response().Succeeded()) << request->Response().message;
    EXPECT_EQ(request->Response().status, 200);
    EXPECT_EQ(request->Response().body, R"([{"name": "a.bundle", "crc": "1"}])");
    EXPECT_EQ(request->Response().contentType, "application/json");
  }
  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& request : seen) {
    EXPECT_EQ(request.userAgent, "Quillory");
    EXPECT_EQ(request.cookie, "");
  }
}

TEST_F(WebClientTest, CompletesOnTheMainThreadAtTheStartOfAFrame) {
  auto request = Client().Get(server.Url("/list.json"));
  bool completedInFrame = false;
  request->OnCompleted([&] { completedInFrame = engine.InFrame() && engine.Phase() == FramePhase::Input; });
  Await(request);
  EXPECT_TRUE(completedInFrame);
  EXPECT_EQ(Client().OpenRequests(), 0u);
}

struct Misbehaving {
  const char* what;
  Misbehaviour misbehaviour;
  WebError error;
};

TEST_F(WebClientTest, EveryMisbehaviourEndsInItsFailureAndTheBodyIsDropped) {
  const Misbehaving cases[] = {
      {"status 500", {Kind::Status500}, WebError::Status},
      {"truncated body", {Kind::Truncate}, WebError::Network},
      {"announced huge body", {Kind::Huge, "", 3 << 20}, WebError::TooLarge},
      {"endless body", {Kind::Huge}, WebError::TooLarge},
      {"redirect loop over http", {Kind::RedirectLoop}, WebError::Network},
      {"redirect to plain http", {Kind::RedirectTo, "http://127.0.0.1:1/x"}, WebError::Network},
  };
  WebClientOptions options;
  options.limits.maxBytes = 1 << 20;
  Client().Configure(options);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Misbehave("/blob.bin", c.misbehaviour);
    auto request = Client().Get(server.Url("/blob.bin"));
    Await(request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().error, c.error) << request->Response().message;
    EXPECT_FALSE(request->Response().message.empty());
    EXPECT_TRUE(request->Response().body.empty());
  }
  EXPECT_EQ(server.RequestsFor("/blob.bin"), 6) << "no redirect was followed";
}

TEST_F(WebClientTest, MissingFileIsAStatusFailure) {
  auto request = Client().Get(server.Url("/nothing.json"));
  Await(request);
  EXPECT_EQ(request->Response().error, WebError::Status);
  EXPECT_EQ(request->Response().status, 404);
}

TEST_F(WebClientTest, ATooSlowTransferIsEnded) {
  WebClientOptions options;
  options.limits.lowSpeedBytesPerSecond = 100000;
  options.limits.lowSpeedSeconds = 1;
  Client().Configure(options);
  server.Misbehave("/blob.bin", {Kind::Drip, "", 0, std::chrono::milliseconds(100)});
  auto request = Client().Get(server.Url("/blob.bin"));
  Await(request);
  EXPECT_EQ(request->Response().error, WebError::Network) << request->Response().message;
}

TEST_F(WebClientTest, ReportsProgressWhileTheBodyArrives) {
  server.Misbehave("/blob.bin", {Kind::Drip, "", 0, std::chrono::milliseconds(2)});
  auto request = Client().Get(server.Url("/blob.bin"));
  float lowest = 2, highest = -1;
  while (!request->IsDone()) {
    engine.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!request->IsDone() && request->Progress() > 0) {
      lowest = std::min(lowest, request->Progress());
      highest = std::max(highest, request->Progress());
    }
  }
  EXPECT_TRUE(request->Response().Succeeded());
  EXPECT_LT(lowest, highest);
  EXPECT_LE(highest, 1.0f);
}

TEST_F(WebClientTest, ADownServerFailsAndALaterRequestRecovers) {
  server.GoDown();
  auto down = Client().Get(server.Url("/list.json"));
  Await(down);
  EXPECT_EQ(down->Response().error, WebError::Network);
  server.ComeBack();
  auto up = Client().Get(server.Url("/list.json"));
  Await(up);
  EXPECT_TRUE(up->Response().Succeeded()) << up->Response().message;
}

TEST_F(WebClientTest, CancelEndsAStalledRequestWhileFramesGoOn) {
  server.Misbehave("/list.json", {Kind::Stall});
  auto request = Client().Get(server.Url("/list.json"));
  while (!server.Stalling()) engine.RunFrame();
  engine.RunFrames(10);
  EXPECT_FALSE(request->IsDone());
  request->Cancel();
  Await(request);
  EXPECT_EQ(request->Response().error, WebError::Cancelled);
}

TEST_F(WebClientTest, CancelAllEndsEveryOpenRequest) {
  server.Misbehave("/list.json", {Kind::Stall});
  auto first = Client().Get(server.Url("/list.json"));
  auto second = Client().GetToFile(server.Url("/list.json"), Destination());
  Client().CancelAll();
  Await(first);
  Await(second);
  EXPECT_EQ(first->Response().error, WebError::Cancelled);
  EXPECT_EQ(second->Response().error, WebError::Cancelled);
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(WebClientTest, TheEngineEndsWithoutWaitingForAStalledServer) {
  server.Misbehave("/blob.bin", {Kind::Stall});
  auto other = std::make_unique<Engine>();
  auto request = other->System<WebClient>().GetToFile(server.Url("/blob.bin"), Destination());
  while (!server.Stalling()) other->RunFrame();
  // Were the engine's end to wait for the server, the server would let go after 10 s, and the
  // request would no longer be held when it ended.
  std::promise<void> ended;
  auto letGo = std::async(std::launch::async, [this, later = ended.get_future()] {
    if (later.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) server.Release();
  });
  other.reset();
  EXPECT_TRUE(server.Stalling()) << "the engine ended only once the server let go";
  ended.set_value();
  EXPECT_FALSE(TemporaryLeft());
  EXPECT_FALSE(std::filesystem::exists(Destination()));
}

TEST_F(WebClientTest, ADownloadIsKeptOnlyWhenCompleteAndAccepted) {
  std::ofstream(Destination()) << "old";
  struct Download {
    const char* what;
    std::optional<Misbehaviour> misbehaviour;
    bool accept;
    WebError error;
  };
  const Download cases[] = {
      {"status 500", Misbehaviour{Kind::Status500}, true, WebError::Status},
      {"error page with 200, refused by the check", Misbehaviour{Kind::ErrorPage200}, false, WebError::Rejected},
      {"truncated", Misbehaviour{Kind::Truncate}, true, WebError::Network},
      {"refused by the check", std::nullopt, false, WebError::Rejected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.misbehaviour)
      server.Misbehave("/blob.bin", *c.misbehaviour);
    else
      server.Behave("/blob.bin");
    auto request = Client().GetToFile(server.Url("/blob.bin"), Destination(), [&](const std::filesystem::path&) {
      return c.accept ? Status(Done{}) : Status(Failure{"not a blob"});
    });
    Await(request);
    EXPECT_EQ(request->Response().error, c.error) << request->Response().message;
    EXPECT_FALSE(TemporaryLeft());
    std::ifstream in(Destination());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  }
  server.Behave("/blob.bin");
  std::string checked;
  auto good = Client().GetToFile(server.Url("/blob.bin"), Destination(), [&](const std::filesystem::path& file) {
    checked = file.filename().string();
    return Status(Done{});
  });
  Await(good);
  ASSERT_TRUE(good->Response().Succeeded()) << good->Response().message;
  EXPECT_EQ(checked, "kept.bin.part") << "the check sees the temporary, before it replaces the destination";
  EXPECT_EQ(std::filesystem::file_size(Destination()), 4000u);
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(WebClientTest, FileAddressesReadOnlyInsideTheRoot) {
  WebClientOptions options;
  options.fileRoot = Folder() / "site";
  Client().Configure(options);
  auto inside = Client().Get("file://" + (Folder() / "site" / "list.json").string());
  auto relative = Client().Get("file://list.json");
  auto outside = Client().Get("file://" + (Folder() / "site" / ".." / "kept.bin").string());
  auto missing = Client().Get("file://none.json");
  for (const auto& request : {inside, relative, outside, missing}) Await(request);
  EXPECT_TRUE(inside->Response().Succeeded()) << inside->Response().message;
  EXPECT_EQ(inside->Response().body, relative->Response().body);
  EXPECT_EQ(outside->Response().error, WebError::Refused);
  EXPECT_EQ(missing->Response().error, WebError::Network);
}

TEST_F(WebClientTest, RefusedAddressesMakeNoRequest) {
  auto request = Client().Get("ftp://127.0.0.1:" + std::to_string(server.Port()) + "/list.json");
  Await(request);
  EXPECT_EQ(request->Response().error, WebError::Refused);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace qe::testing
