/*
 * Turns one job into a transfer and its outcome. StartTransfer opens the sink and prepares a curl
 * handle whose callbacks find the job again through a void pointer, while ReadFileAddress sends a
 * local file through the same WriteBody without curl and finishes the job itself. Both paths close
 * in FinishTransfer, or in AbandonTransfer when the job is given up; either one closes the sink
 * and deletes the temporary. A failing WriteBody names no error, so the finishing step derives it
 * from the job's flags and curl's result. The curl handle is not freed here and remains the
 * caller's.
 */
#include "engine/web/web_transfer.h"

#include <string>
#include <system_error>

#include "engine/storage/durable_file.h"

namespace qe {
namespace {

// Larger than curl's default, as curl's own tool does: a big download takes fewer callbacks.
constexpr long kReceiveBufferBytes = 256 * 1024;

// Curl treats a return other than the chunk's size as a write error and ends the transfer, so 0
// means "stop" and ErrorOf works out why.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& job = *static_cast<WebClient::Job*>(user);
  const size_t bytes = size * count;
  return WriteBody(job, std::string_view(data, bytes)) ? bytes : 0;
}

// Curl passes a total of 0 while the length is unknown. A non-zero return aborts the transfer,
// which lets a cancel take effect even when no body arrives.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto& job = *static_cast<WebClient::Job*>(user);
  job.expected = total > 0 ? static_cast<std::uint64_t>(total) : 0;
  job.received = now > 0 ? static_cast<std::uint64_t>(now) : 0;
  return job.request->CancelRequested() ? 1 : 0;
}

// The first error wins: later, more general failures can't overwrite the cause already recorded.
void Fail(WebClient::Job& job, WebError error, std::string message) {
  if (job.response.error != WebError::None) return;
  job.response.error = error;
  job.response.message = std::move(message);
}

// Flushed but not synced: a download can always be fetched again, and its caller checks what it
// opens (a bundle's archive carries the CRC of every entry), so a power cut costs at most a second
// download, while a sync would cost every download as long again as the transfer.
void CloseSink(WebClient::Job& job) {
  if (!job.file) return;
  // Buffered bytes may fail to reach the disk only here, so both results count. The file is closed
  // even after a failed flush, and the null pointer makes a second call harmless.
  const bool flushed = std::fflush(job.file) == 0;
  if (std::fclose(job.file) != 0 || !flushed) job.writeFailed = true;
  job.file = nullptr;
}

void DropTemporary(WebClient::Job& job) {
  if (job.temporary.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(job.temporary, ignored);
}

// Runs the caller's check on the finished temporary and moves it into place.
void KeepDownload(WebClient::Job& job) {
  if (job.check) {
    if (Status accepted = job.check(job.temporary); !accepted) {
      Fail(job, WebError::Rejected, accepted.Message());
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(job.temporary, job.destination, error);
  if (error) Fail(job, WebError::File, job.destination.string() + ": " + error.message());
}

// The order matters. When WriteBody refuses a chunk, curl reports just a write error, so the job's
// flags and the cancel request are asked before the result falls through to Network.
WebError ErrorOf(CURLcode result, const WebClient::Job& job) {
  if (job.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return WebError::TooLarge;
  if (job.writeFailed) return WebError::File;
  if (job.request->CancelRequested() || result == CURLE_ABORTED_BY_CALLBACK) return WebError::Cancelled;
  if (result == CURLE_HTTP_RETURNED_ERROR) return WebError::Status;
  return WebError::Network;
}

}  // namespace

bool OpenSink(WebClient::Job& job) {
  if (job.destination.empty()) return true;
  job.temporary = job.destination;
  // Appends to the name rather than replacing its extension: "list.json" becomes "list.json.part",
  // in the same folder, so the later rename stays within one file system.
  job.temporary += ".part";
  job.file = std::fopen(job.temporary.c_str(), "wb");
  if (!job.file) Fail(job, WebError::File, job.temporary.string() + ": can't be written");
  return job.file != nullptr;
}

bool WriteBody(WebClient::Job& job, std::string_view bytes) {
  if (job.request->CancelRequested()) return false;
  // The whole chunk is refused, not trimmed. With a cap of 1000 and 900 bytes received, a chunk of
  // 100 still fits and one of 101 ends the transfer.
  if (job.response.bytes + bytes.size() > job.options.limits.maxBytes) {
    job.tooLarge = true;
    return false;
  }
  job.response.bytes += bytes.size();
  if (!job.file) {
    job.response.body.append(bytes);
    return true;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), job.file) != bytes.size()) {
    job.writeFailed = true;
    return false;
  }
  return true;
}

CURL* StartTransfer(WebClient::Job& job) {
  if (!OpenSink(job)) return nullptr;
  CURL* easy = curl_easy_init();
  if (!easy) {
    Fail(job, WebError::Network, "the transfer could not be set up");
    return nullptr;
  }
  const WebLimits& limits = job.options.limits;
  curl_easy_setopt(easy, CURLOPT_URL, job.address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Stricter than the line above: the first address may be plain http, but a redirect to http
  // fails.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  // Curl can apply this early when the server announces a length; WriteBody's own count covers
  // bodies without one.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.options.trustedCertificates.empty())
    curl_easy_setopt(easy, CURLOPT_CAINFO, job.options.trustedCertificates.c_str());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, job.options.userAgent.c_str());
  // Statuses of 400 and above end as CURLE_HTTP_RETURNED_ERROR, so an error page doesn't land in
  // the sink.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for its time-outs, which is unsuitable off the main thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  return easy;
}

void ReadFileAddress(WebClient::Job& job, const std::filesystem::path& file) {
  if (!OpenSink(job)) return FinishTransfer(job, nullptr, CURLE_OK);
  auto contents = ReadWholeFile(file, job.options.limits.maxBytes);
  if (!contents) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(file, error);
    Fail(job, exists ? WebError::TooLarge : WebError::Network, contents.Message());
  } else {
    // No progress callback runs for a file read, so both counters are set by hand.
    job.expected = contents->size();
    WriteBody(job, *contents);
    job.received = contents->size();
  }
  FinishTransfer(job, nullptr, CURLE_OK);
}

void FinishTransfer(WebClient::Job& job, CURL* easy, CURLcode result) {
  if (easy) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &job.response.status);
    char* type = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) job.response.contentType = type;
    if (result != CURLE_OK) {
      Fail(job, ErrorOf(result, job), curl_easy_strerror(result));
    } else if (job.response.status < 200 || job.response.status > 299) {
      Fail(job, WebError::Status, "status " + std::to_string(job.response.status));
    }
  } else if (job.tooLarge) {
    Fail(job, WebError::TooLarge, "the body is larger than the cap");
  }
  // Closing comes first because it can still set writeFailed, and because the caller's check and
  // the rename need the complete file.
  CloseSink(job);
  if (job.writeFailed) Fail(job, WebError::File, job.temporary.string() + ": can't be written");
  if (job.response.Succeeded() && !job.destination.empty()) KeepDownload(job);
  if (!job.response.Succeeded()) job.response.body.clear();
  // After a successful rename the temporary's name is gone and this does nothing.
  DropTemporary(job);
}

void AbandonTransfer(WebClient::Job& job, WebError error, std::string message) {
  Fail(job, error, std::move(message));
  CloseSink(job);
  job.response.body.clear();
  DropTemporary(job);
}

}  // namespace qe
