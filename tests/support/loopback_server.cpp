#include "support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace qe::testing {
namespace {

constexpr std::size_t kDripBytes = 64;
constexpr std::size_t kHugeChunk = 64 * 1024;
const char* const kErrorPage = "<html><body><h1>Something went wrong</h1></body></html>";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty, so
// the handler checks that it exists first.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Goes by the ending alone and is case-sensitive: "/a.json" is JSON, "/a.JSON" is plain bytes.
const char* TypeOf(const std::string& path) {
  if (path.ends_with(".json")) return "application/json";
  return "application/octet-stream";
}

}  // namespace

LoopbackServer::LoopbackServer(std::filesystem::path contentFolder, std::optional<TlsIdentity> tls)
    : folder_(std::move(contentFolder)), tls_(std::move(tls)) {
  Start(0);
}

LoopbackServer::~LoopbackServer() { Stop(); }

// The path is appended as it is and must bring its own leading slash. The port outlives GoDown(),
// so this also works while the server is down.
std::string LoopbackServer::Url(const std::string& path) const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

void LoopbackServer::Misbehave(const std::string& path, Misbehaviour misbehaviour) {
  std::lock_guard lock(mutex_);
  // An earlier Release() leaves the flag set, and a new stall would then hold nothing.
  if (misbehaviour.kind == Misbehaviour::Kind::Stall) releasing_ = false;
  misbehaviours_.insert_or_assign(path, std::move(misbehaviour));
}

void LoopbackServer::Behave(const std::string& path) {
  std::lock_guard lock(mutex_);
  misbehaviours_.erase(path);
}

// The flag stays set afterwards: later requests to a stalled path pass straight through until a
// new stall is set or the server starts again.
void LoopbackServer::Release() {
  {
    // Setting the flag under the mutex means a handler between its check and its sleep cannot miss
    // the notification.
    std::lock_guard lock(mutex_);
    releasing_ = true;
  }
  released_.notify_all();
}

void LoopbackServer::GoDown() { Stop(); }

// Needs GoDown() first, because Start() assigns over the server and the thread, and the old thread
// must be joined by then.
void LoopbackServer::ComeBack() { Start(port_); }

std::vector<SeenRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

int LoopbackServer::RequestsFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(seen_.begin(), seen_.end(), [&](const auto& seen) { return seen.path == path; }));
}

void LoopbackServer::Start(int port) {
  if (tls_) {
    server_ = std::make_unique<httplib::SSLServer>(tls_->certificate.c_str(), tls_->privateKey.c_str());
    if (!server_->is_valid()) throw std::runtime_error("the loopback server could not use its certificate");
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // One request per connection, so going down never waits for an idle client to hang up.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::optional<Misbehaviour> misbehaviour;
    {
      std::lock_guard lock(mutex_);
      seen_.push_back({request.path, request.get_header_value("User-Agent"), request.get_header_value("Cookie")});
      // Copied, so the slow answers below run without the lock and Behave() may erase the entry
      // meanwhile.
      if (auto it = misbehaviours_.find(request.path); it != misbehaviours_.end()) misbehaviour = it->second;
    }
    // The leading slash is dropped because joining an absolute path would discard the folder.
    const auto file = folder_ / request.path.substr(1);
    const bool exists = request.path.find("..") == std::string::npos && std::filesystem::is_regular_file(file);
    auto serveFile = [&](const char* type) {
      if (!exists) {
        response.status = 404;
        response.set_content(kErrorPage, "text/html");
        return;
      }
      response.set_content(ReadFile(file), type);
    };
    if (!misbehaviour) return serveFile(TypeOf(request.path));
    using Kind = Misbehaviour::Kind;
    switch (misbehaviour->kind) {
      case Kind::Stall: {
        ++stalling_;
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so other requests and the test's own calls go on during a
        // stall.
        released_.wait(lock, [this] { return releasing_.load(); });
        lock.unlock();
        --stalling_;
        return serveFile(TypeOf(request.path));
      }
      case Kind::Drip: {
        // Shared ownership, because the provider runs after this handler has returned and its
        // locals are gone.
        auto body = std::make_shared<std::string>(exists ? ReadFile(file) : std::string());
        const auto interval = misbehaviour->dripInterval;
        response.set_content_provider(body->size(), TypeOf(request.path),
                                      [this, body, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                        // Returning false breaks off the transfer, so Stop() need
                                        // not sit out a slow body: 6400 bytes at 64 per 20 ms
                                        // would take 2 s.
                                        if (releasing_) return false;
                                        std::this_thread::sleep_for(interval);
                                        const auto size = std::min(kDripBytes, body->size() - offset);
                                        return sink.write(body->data() + offset, size);
                                      });
        return;
      }
      case Kind::Truncate: {
        // A missing file is replaced by 1000 made-up bytes: 1000 are announced, 500 are sent.
        auto body = std::make_shared<std::string>(exists ? ReadFile(file) : std::string(1000, 'x'));
        response.set_content_provider(body->size(), TypeOf(request.path),
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                        const auto half = body->size() / 2;
                                        if (offset >= half) return false;
                                        return sink.write(body->data() + offset, half - offset);
                                      });
        return;
      }
      case Kind::WrongType:
        return serveFile("text/html");
      case Kind::Huge: {
        auto chunk = std::make_shared<std::string>(kHugeChunk, 'x');
        if (misbehaviour->bytes == 0) {
          response.set_chunked_content_provider("application/octet-stream",
                                                [this, chunk](std::size_t, httplib::DataSink& sink) {
                                                  return !releasing_ && sink.write(chunk->data(), chunk->size());
                                                });
          return;
        }
        response.set_content_provider(misbehaviour->bytes, "application/octet-stream",
                                      [chunk](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                        // The last piece is cut to what is left: 100000 bytes go
                                        // out as 65536 and then 34464.
                                        return sink.write(chunk->data(), std::min(length, chunk->size()));
                                      });
        return;
      }
      case Kind::RedirectLoop:
        return response.set_redirect(Url(request.path));
      case Kind::RedirectTo:
        return response.set_redirect(misbehaviour->text);
      case Kind::ErrorPage200:
        return response.set_content(kErrorPage, "text/html");
      case Kind::Status500:
        response.status = 500;
        return response.set_content(kErrorPage, "text/html");
      case Kind::MalformedJson:
        return response.set_content("[{\"name\": \"broken", "application/json");
      case Kind::Body:
        return response.set_content(misbehaviour->text, TypeOf(request.path));
      case Kind::SetCookie:
        response.set_header("Set-Cookie", "session=secret; Path=/");
        return serveFile(TypeOf(request.path));
    }
  });
  {
    std::lock_guard lock(mutex_);
    // Stop() left the flag set; without this, stalls would not hold after a restart.
    releasing_ = false;
  }
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else if (!server_->bind_to_port("127.0.0.1", port)) {
    throw std::runtime_error("the loopback server could not bind its port again");
  }
  if (port_ <= 0) throw std::runtime_error("the loopback server could not bind a port");
  // The port is bound before the thread starts, so the port is known and a failure is thrown to
  // the caller. The loop below returns only once the server is running.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::Stop() {
  // Makes a second stop harmless, as when the destructor follows GoDown().
  if (!server_) return;
  Release();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

}  // namespace qe::testing
